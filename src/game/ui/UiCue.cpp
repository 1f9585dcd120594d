/*
 * Plays a cue once, without looping, looking the audio manager up anew on each call.
 */
#include "game/ui/UiCue.h"

#include "game/core/ManagerHandler.h"

namespace game {

void PlayUiCue(SoundPlacementType cue) {
  ManagerHandler* registry = ManagerHandler::Instance();
  if (IAudioManager* audio = registry ? registry->AudioManager() : nullptr) audio->PlaySound(cue, false);
}

}  // namespace game
