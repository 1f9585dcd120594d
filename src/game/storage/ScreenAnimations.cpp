/*
 * Hands an animation to the window's queue, or runs it directly when there is no window, keeping
 * the order onBefore, animation, onComplete.
 */
#include "game/storage/ScreenAnimations.h"

#include "engine/platform/Log.h"
#include "game/shell/GameWindow.h"

namespace game {

namespace {

engine::Task<> RunOutsideQueue(AnimationSettings settings) {
  if (settings.onBefore) settings.onBefore();
  // A std::exception from the animation is logged and goes no further, so onComplete still runs.
  // The two callbacks stand outside this protection.
  try {
    if (settings.animation) co_await settings.animation();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[StoragePanel] An animation failed: ") + error.what());
  }
  if (settings.onComplete) settings.onComplete();
}

}  // namespace

void QueueScreenAnimation(AnimationSettings settings) {
  if (GameWindow* window = GameWindow::Instance()) {
    window->GetAnimationManager().AddAnimation(std::move(settings));
    return;
  }
  RunOutsideQueue(std::move(settings)).Forget();
}

bool IsScreenAnimationOn(AnimationSettingsSync syncType) {
  GameWindow* window = GameWindow::Instance();
  return window && window->GetAnimationManager().IsAnimationOn(syncType);
}

}  // namespace game
