// One entry of the animation queue: how to start the animation, its sync type (and priority), and
// the callbacks run just before it starts and right after it ends (either may be empty).
#pragma once

#include <functional>

#include "engine/tasks/Task.h"
#include "game/ui/AnimationSettingsSync.h"

namespace game {

struct AnimationSettings {
  // Starts the animation and returns what completes when it ends. Called once, when the entry's
  // group runs; it must not be a coroutine lambda with captures (pass values to a function).
  std::function<engine::Task<>()> animation;
  AnimationSettingsSync syncType = AnimationSettingsSync::SPIN;
  std::function<void()> onBefore;
  std::function<void()> onComplete;
};

}  // namespace game
