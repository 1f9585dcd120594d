// The merge grid a first play starts with: 5 x 5 cells, the centre open and empty, its four
// neighbours opened by merging, the rest locked; an item under every other cell, none of them
// counted as obtained or possessed. Only the grid lists of the record change.
#pragma once

#include "game/save/GameSave.h"

namespace game {

inline constexpr int kFirstPlayGridWidth = 5;
inline constexpr int kFirstPlayGridHeight = 5;

void SetUpFirstGamePlay(GameSave& save);

}  // namespace game
