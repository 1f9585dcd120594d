// Sound cues of the shared screens (popups, the popup layer), played through the registry's audio
// manager; silent when the registry or the audio manager is missing.
#pragma once

#include "game/core/AudioPlacementTypes.h"

namespace game {

void PlayUiCue(SoundPlacementType cue);

}  // namespace game
