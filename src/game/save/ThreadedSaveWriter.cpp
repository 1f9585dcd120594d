/*
 * Writes saves on one background thread through a single pending slot, where a newer save
 * overwrites one not yet taken. The mutex guards the slot, both counters and the stop flag; wake_
 * tells the thread there is work, and done_ tells Flush that written_ has moved.
 */
#include "game/save/ThreadedSaveWriter.h"

#include <utility>

namespace game {

ThreadedSaveWriter::ThreadedSaveWriter(std::unique_ptr<ISaveFileWriter> fileWriter)
    : fileWriter_(std::move(fileWriter)) {}

ThreadedSaveWriter::~ThreadedSaveWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void ThreadedSaveWriter::Write(SaveWrite save) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(save);
    ++handedOver_;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void ThreadedSaveWriter::Flush() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return written_ == handedOver_; });
}

std::uint64_t ThreadedSaveWriter::HandedOver() const {
  std::lock_guard lock(mutex_);
  return handedOver_;
}

std::uint64_t ThreadedSaveWriter::Done() const {
  std::lock_guard lock(mutex_);
  return written_;
}

void ThreadedSaveWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
    if (!pending_) return;  // stopping, with nothing left to write
    SaveWrite save = std::move(*pending_);
    pending_.reset();
    // Covers overwritten saves too: if saves 2 and 3 arrive while 1 is being written, the next
    // round takes 3 and written_ goes from 1 to 3, which lets Flush finish.
    const std::uint64_t taken = handedOver_;
    // The disk work runs unlocked so that Write does not wait for it.
    lock.unlock();
    std::string error;
    if (!fileWriter_->Replace(save.path, save.bytes, error) && save.onFailed) save.onFailed(error);
    lock.lock();
    written_ = taken;
    done_.notify_all();
  }
}

}  // namespace game
