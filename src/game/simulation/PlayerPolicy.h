// The decisions of a simulated player, read from the managers as a person would read the screen:
// which merge to make (one that opens a half-open cell first), which coins to cash, and which
// chest to open. The player only handles items in open cells, as the grid allows.
#pragma once

#include <optional>

#include "game/core/ManagerInterfaces.h"

namespace game::simulation {

struct MergeMove {
  int source = -1;
  int target = -1;
  bool operator==(const MergeMove&) const = default;
};

// A merge of two equal items (the target below its last level) from an open cell onto an open or
// half-open cell; merges onto half-open cells come first, then the lowest target cell, then the
// lowest source cell. Nothing when no merge is possible.
std::optional<MergeMove> FindMerge(IStorageManager& storage);

// The first coins item in an open cell that is worth something; nullptr when there is none.
StorageItemStatePtr CoinsWorthCashing(IStorageManager& storage);

// The chest to open for the current part: among the chests the player possesses whose odds name a
// rarity the part still needs, the mission's best chest when it is one of them, else the first
// in cell order; nullptr when none can fill the part.
StorageItemStatePtr ChestThatFillsPart(IStorageManager& storage, const IMissionManager& missions,
                                       const IPicturePartState& part);

// The first possessed chest in cell order (opened when the grid is full and nothing else helps);
// nullptr when the player possesses none.
StorageItemStatePtr AnyChestToOpen(IStorageManager& storage);

}  // namespace game::simulation
