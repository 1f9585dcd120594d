// Makes sprite rasters (MakeSpriteRaster) on a thread of its own, for a sprite cache that wants
// them before they are drawn. Jobs are made in the order posted. The cache claims a job it needs
// now: a finished one is handed over, one being made is waited for, and one not yet begun is
// taken back (the cache makes it itself).
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/SpriteRaster.h"

namespace engine {

class RasterWorker {
 public:
  // A raster: the sprite's path and the size it is made at (0 x 0 for a PNG).
  using Key = std::tuple<std::string, int, int>;

  explicit RasterWorker(std::filesystem::path contentRoot);
  // Waits for the job being made; the others are dropped.
  ~RasterWorker();
  RasterWorker(const RasterWorker&) = delete;
  RasterWorker& operator=(const RasterWorker&) = delete;

  // Queues the raster `key` for textures of `textureFormat`; nothing when it is queued already.
  void Post(const Key& key, Uint32 textureFormat);
  // Whether `key` is queued, being made or finished and not yet taken.
  bool Has(const Key& key) const;
  // The rasters finished since the last call.
  std::vector<std::pair<Key, SpriteRaster>> TakeDone();
  // `key`'s raster when it is finished or being made (waited for); nullopt when it was not begun
  // (it is dropped from the queue) or never posted.
  std::optional<SpriteRaster> Claim(const Key& key);

 private:
  using Queue = std::deque<std::pair<Key, Uint32>>;

  // The queued job for `key` (the mutex held), or the queue's end.
  Queue::const_iterator Queued(const Key& key) const;
  void Run();

  const std::filesystem::path contentRoot_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;      // a job posted, or the end
  std::condition_variable finished_;  // the job being made is done
  Queue queue_;
  std::optional<Key> working_;
  std::map<Key, SpriteRaster> done_;
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest is built
};

}  // namespace engine
