// The recipes of the game's sound cues and music, one per file the catalogue names.
#pragma once

#include <string>
#include <vector>

#include "Synth.h"

namespace sounds {

struct CueRecipe {
  std::string fileName;  // written under the audio folder, e.g. "ui_click.wav"
  bool loops;            // made to loop seamlessly (no edge fades)
  Buffer (*make)();
};

const std::vector<CueRecipe>& AllCues();

}  // namespace sounds
