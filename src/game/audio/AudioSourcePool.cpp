/*
 * Keeps idle sources in a vector used as a stack, so the most recently released one is handed out
 * first. Sources in use are not tracked; CountAll counts those the factory made, including any
 * later dropped.
 */
#include "game/audio/AudioSourcePool.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace game {

AudioSourcePool::AudioSourcePool(Factory factory, std::size_t defaultCapacity, std::size_t maxSize)
    : factory_(std::move(factory)), maxSize_(maxSize) {
  inactive_.reserve(std::min(defaultCapacity, maxSize));
}

engine::AudioSource* AudioSourcePool::Get() {
  if (!inactive_.empty()) {
    engine::AudioSource* source = inactive_.back();
    inactive_.pop_back();
    return source;
  }
  engine::AudioSource* source = factory_ ? factory_() : nullptr;
  if (source) ++created_;
  return source;
}

bool AudioSourcePool::Release(engine::AudioSource* source) {
  if (!source) {
    engine::Log::Error("[AudioManager] Released no source to the pool");
    return false;
  }
  if (std::find(inactive_.begin(), inactive_.end(), source) != inactive_.end()) {
    engine::Log::Error("[AudioManager] A source was released to the pool twice; ignored");
    return false;
  }
  // With maxSize 2 and two idle, a third release still returns true but drops the pointer.
  if (inactive_.size() < maxSize_) inactive_.push_back(source);
  return true;
}

}  // namespace game
