/*
 * Decides what a drop does and applies it to the storage model at once. The checks run from
 * general to special: valid cells, an item that may be picked up, a target that may receive it,
 * then merge, swap and plain move. Each early exit before the merge leaves the model untouched and
 * returns the default outcome, Returned.
 */
#include "game/storage/StorageGridRules.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageGridCells.h"

namespace game {
namespace {
constexpr const char* kTag = "[StorageManager] ";

bool InRange(int cell, std::size_t count) { return cell >= 0 && cell < static_cast<int>(count); }
}  // namespace

// Compares the addresses of the level entries, not their contents. Two items without level data
// are not equal, so they cannot merge.
bool IsSameItem(const IStorageItemState& a, const IStorageItemState& b) {
  const IStorageItemLevelData* level = a.CurrentLevelData();
  return level != nullptr && level == b.CurrentLevelData();
}

DropResult DropItem(IStorageManager& storage, int source, int target, const std::function<void()>& onMerged) {
  DropResult result;
  const std::vector<StorageItemStatePtr>& items = storage.ItemsInStorage();
  std::vector<StorageCellSave>& cells = storage.CellsState();
  if (!InRange(source, items.size()) || !InRange(target, items.size()) || !InRange(source, cells.size()) ||
      !InRange(target, cells.size())) {
    engine::Log::Warning(std::string(kTag) + "Drop from cell " + std::to_string(source) + " on cell " +
                         std::to_string(target) + " is outside the grid");
    return result;
  }
  // Copied because `items` is the manager's live list: a reference to the slot would turn null
  // once the move or removal clears it.
  const StorageItemStatePtr dragged = items[source];
  if (!dragged || cells[source].lockLevel != StorageGridCellLockLevel::unlocked ||
      storage.IsCellLockedForTutorial(source))
    return result;  // only items of open cells can be picked up
  if (target == source || cells[target].lockLevel == StorageGridCellLockLevel::locked ||
      storage.IsCellLockedForTutorial(target))
    return result;

  const StorageItemStatePtr displaced = items[target];
  // TryLevelUp changes the item, so it comes last, after the equality test. If it refuses, the
  // drop goes on as for two different items.
  if (displaced && IsSameItem(*dragged, *displaced) && displaced->TryLevelUp()) {
    const CellUnlockResult unlock = UnlockCellAfterMerge(cells, target, storage.GridSize());
    result.outcome = DropOutcome::Merged;
    result.cellUnlocked = unlock.cellUnlocked;
    result.raisedNeighbours = unlock.raisedNeighbours;
    if (onMerged) onMerged();
    storage.RemoveItem(dragged);
    return result;
  }
  if (cells[target].lockLevel == StorageGridCellLockLevel::needMerge) return result;  // merges only

  if (displaced) {
    // Chosen before either move, while the list still shows both items in their old cells.
    const int free = NearestEmptyCell(items, target, storage.GridSize(), source);
    storage.MoveItem(dragged, target);
    storage.MoveItem(displaced, free);
    result.outcome = DropOutcome::Swapped;
    result.displacedTo = free;
    return result;
  }
  storage.MoveItem(dragged, target);
  result.outcome = DropOutcome::Moved;
  return result;
}

}  // namespace game
