// Sound cues of the screens, played through the registry's audio manager (silent when the registry
// or the audio manager is missing, as in tests that leave them out).
#pragma once

#include "game/core/AudioPlacementTypes.h"
#include "game/core/ManagerHandler.h"

namespace game {

inline IAudioManager* UiAudio() {
  ManagerHandler* registry = ManagerHandler::Instance();
  return registry ? registry->AudioManager() : nullptr;
}

inline void PlayUiSound(SoundPlacementType cue, bool isLoop = false) {
  if (IAudioManager* audio = UiAudio()) audio->PlaySound(cue, isLoop);
}

inline void StopUiSound(SoundPlacementType cue) {
  if (IAudioManager* audio = UiAudio()) audio->StopSound(cue);
}

inline bool IsUiSoundPlaying(SoundPlacementType cue) {
  IAudioManager* audio = UiAudio();
  return audio && audio->IsSoundPlaying(cue);
}

}  // namespace game
