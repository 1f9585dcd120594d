// How far the player has come through the collection, as the collection screen shows it: the parts
// and pictures revealed so far, in collection order. The bot reads it to report milestones and to
// know when its goal is reached; it never changes anything.
#pragma once

#include <string>

namespace game::autoplay {

struct CollectionProgress {
  int partsRevealed = 0;
  int partsInAll = 0;
  int picturesRevealed = 0;
  int picturesInAll = 0;
  std::string lastPartName;     // "Taurus 2": the part revealed last, in collection order
  std::string lastPictureName;  // "Taurus"
  bool Complete() const { return picturesInAll > 0 && picturesRevealed == picturesInAll; }
};

// From the registry's collection manager; all zero before the game has loaded.
CollectionProgress ReadCollectionProgress();

}  // namespace game::autoplay
