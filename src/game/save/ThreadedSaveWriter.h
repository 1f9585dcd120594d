// Writes the saves on a thread of its own, started with the first save. The frame loop only hands
// the bytes over; the thread writes the newest save it holds, so saves handed over while one is
// being written are coalesced into the last of them, and an older save never follows a newer one.
// Flush waits for the thread to catch up; destroying the writer writes what it still holds first.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "game/save/SaveWriter.h"

namespace game {

class ThreadedSaveWriter final : public ISaveWriter {
 public:
  explicit ThreadedSaveWriter(std::unique_ptr<ISaveFileWriter> fileWriter);
  ~ThreadedSaveWriter() override;
  ThreadedSaveWriter(const ThreadedSaveWriter&) = delete;
  ThreadedSaveWriter& operator=(const ThreadedSaveWriter&) = delete;

  void Write(SaveWrite save) override;
  void Flush() override;

  // Saves handed over, and saves written or failed (a save replaced before its turn counts as
  // done when the one that replaced it is).
  std::uint64_t HandedOver() const;
  std::uint64_t Done() const;

 private:
  void Run();

  std::unique_ptr<ISaveFileWriter> fileWriter_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::optional<SaveWrite> pending_;
  std::uint64_t handedOver_ = 0;
  std::uint64_t written_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace game
