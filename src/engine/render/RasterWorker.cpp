/*
 * Runs one background thread that turns queued keys into sprite rasters. A key moves from queue_
 * to working_ to done_, and mutex_ guards all three, so callers find it in one of them until it is
 * taken or claimed. wake_ tells the thread of work or of the end, and finished_ tells a waiting
 * Claim that a raster is ready.
 */
#include "engine/render/RasterWorker.h"

#include <algorithm>

namespace engine {

RasterWorker::RasterWorker(std::filesystem::path contentRoot)
    : contentRoot_(std::move(contentRoot)), thread_([this] { Run(); }) {}

RasterWorker::~RasterWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void RasterWorker::Post(const Key& key, Uint32 textureFormat) {
  {
    std::lock_guard lock(mutex_);
    if (working_ == key || done_.contains(key) || Queued(key) != queue_.end()) return;
    queue_.emplace_back(key, textureFormat);
  }
  wake_.notify_one();
}

bool RasterWorker::Has(const Key& key) const {
  std::lock_guard lock(mutex_);
  return working_ == key || done_.contains(key) || Queued(key) != queue_.end();
}

std::vector<std::pair<RasterWorker::Key, SpriteRaster>> RasterWorker::TakeDone() {
  std::vector<std::pair<Key, SpriteRaster>> taken;
  std::lock_guard lock(mutex_);
  for (auto& [key, raster] : done_) taken.emplace_back(key, std::move(raster));
  done_.clear();
  return taken;
}

std::optional<SpriteRaster> RasterWorker::Claim(const Key& key) {
  std::unique_lock lock(mutex_);
  if (auto queued = Queued(key); queued != queue_.end()) {
    queue_.erase(queued);
    return std::nullopt;
  }
  // The wait releases the mutex, which lets Run store the raster; for a key never posted it
  // returns at once.
  finished_.wait(lock, [this, &key] { return working_ != key; });
  auto found = done_.find(key);
  if (found == done_.end()) return std::nullopt;
  SpriteRaster raster = std::move(found->second);
  done_.erase(found);
  return raster;
}

RasterWorker::Queue::const_iterator RasterWorker::Queued(const Key& key) const {
  return std::find_if(queue_.begin(), queue_.end(), [&key](const auto& job) { return job.first == key; });
}

void RasterWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    // Copied, since pop_front destroys the queue's own entry.
    const auto [key, format] = queue_.front();
    queue_.pop_front();
    working_ = key;
    // Rasters are made unlocked, so posting and polling need not wait for them.
    lock.unlock();
    SpriteRaster raster = MakeSpriteRaster(contentRoot_, std::get<0>(key), std::get<1>(key), std::get<2>(key), format);
    lock.lock();
    done_.emplace(key, std::move(raster));
    working_.reset();
    finished_.notify_all();
  }
}

}  // namespace engine
