/*
 * Counts the turning reels, so overlapping starts and stops share one loop; a stop without a start
 * is ignored.
 */
#include "game/slots/ReelsLoopSound.h"

#include "game/ui/UiSound.h"

namespace game {

void ReelsLoopSound::ReelStarted() {
  if (turningReels_++ == 0) PlayUiSound(SoundPlacementType::SlotsSpinningSound, true);
}

void ReelsLoopSound::ReelStopped() {
  if (turningReels_ == 0) return;
  if (--turningReels_ == 0) StopUiSound(SoundPlacementType::SlotsSpinningSound);
}

}  // namespace game
