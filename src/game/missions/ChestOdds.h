// The piece-rarity odds of a chest on the grid: the chests document's entry for the chest's
// current level. Nothing for an item that is not a chest, or a chest level the document lacks.
#pragma once

#include "game/core/ManagerInterfaces.h"
#include "game/missions/MissionHighlightRule.h"

namespace game {

const ChestRarityOdds* ChestOddsOf(const IStorageItemState* item);

}  // namespace game
