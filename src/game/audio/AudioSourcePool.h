// A pool of audio sources: Get hands out an idle source (making a new one through the factory
// when none is idle), Release takes it back. Releasing a source that is already idle is refused
// with an error line, so it can never be handed out twice. Above the maximum size a released
// source is simply not kept.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace game {

class AudioSourcePool {
 public:
  static constexpr std::size_t kDefaultCapacity = 10;
  static constexpr std::size_t kMaxSize = 10000;
  using Factory = std::function<engine::AudioSource*()>;

  explicit AudioSourcePool(Factory factory, std::size_t defaultCapacity = kDefaultCapacity,
                           std::size_t maxSize = kMaxSize);

  // nullptr only when the factory cannot make a source.
  engine::AudioSource* Get();
  // False (and an error line) for a source that is already idle or null.
  bool Release(engine::AudioSource* source);

  std::size_t CountInactive() const { return inactive_.size(); }
  std::size_t CountAll() const { return created_; }

 private:
  Factory factory_;
  std::size_t maxSize_;
  std::vector<engine::AudioSource*> inactive_;
  std::size_t created_ = 0;
};

}  // namespace game
