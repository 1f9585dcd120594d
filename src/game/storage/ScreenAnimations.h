// The storage and slot screens queue their big animations in the game window's animation queue.
// Without a game window (a screen shown on its own) the animation runs at once, outside any queue.
#pragma once

#include "game/ui/AnimationManager.h"
#include "game/ui/AnimationSettings.h"

namespace game {

void QueueScreenAnimation(AnimationSettings settings);
// Whether the window's queue is running a group of this type (false without a window).
bool IsScreenAnimationOn(AnimationSettingsSync syncType);

}  // namespace game
