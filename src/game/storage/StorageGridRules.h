// What happens when the player drops a dragged item on a cell of the merge grid: merge into an
// equal item (opening a half-open cell and half-opening its closed neighbours), swap with another
// item (the displaced item goes to the empty cell nearest to the target, the dragged item's old
// cell when it is as near), move into an empty cell, or fly back. The model is changed through IStorageManager; the screen replays the outcome.
#pragma once

#include <functional>
#include <vector>

#include "game/core/ManagerInterfaces.h"

namespace game {

enum class DropOutcome { Returned, Merged, Swapped, Moved };

struct DropResult {
  DropOutcome outcome = DropOutcome::Returned;
  bool cellUnlocked = false;           // Merged: the target cell went needMerge → unlocked
  std::vector<int> raisedNeighbours;   // Merged: cells that went locked → needMerge
  int displacedTo = -1;                // Swapped: the cell the target's item went to
};

// Two items merge when they stand for the same level entry (same family, same level).
bool IsSameItem(const IStorageItemState& a, const IStorageItemState& b);

// Applies the drop of the item in `source` on `target`. `onMerged` runs after the level-up and the
// cell opening and before the dragged item is removed (the screen plays the merge sound there).
DropResult DropItem(IStorageManager& storage, int source, int target,
                    const std::function<void()>& onMerged = {});

}  // namespace game
