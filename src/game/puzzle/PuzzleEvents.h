// Arguments of a revealed board position of the current part.
#pragma once

#include "game/core/Event.h"

namespace game {

struct OnPuzzlePieceRevealedEventArgs : EventArgs {
  explicit OnPuzzlePieceRevealedEventArgs(int gridId) : GridId(gridId) {}
  int GridId = -1;
};

}  // namespace game
