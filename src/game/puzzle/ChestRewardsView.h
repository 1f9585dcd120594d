// The look of the reward screen: a tray of slots across the board and the flying jigsaw pieces
// (the board's piece look, a little larger), one per slot.
#pragma once

#include "game/puzzle/ChestRewards.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

// Builds the "ChestRewards" node stretched over `parent`; the pieces start at `startPiecesPosition`.
ChestRewards* BuildChestRewards(engine::Node& parent, engine::Node* startPiecesPosition);

}  // namespace game
