/*
 * Scans the storage grid and proposes the next item to act on, leaving the merge, cashing or
 * opening itself to the caller. FindMerge and CoinsWorthCashing walk the cells by index and share
 * IsOpen, which takes a cell that is unlocked and not held back by the tutorial. The chest
 * functions start from the storage's list of possessed chests instead. An empty result means the
 * caller should try its next option.
 */
#include "game/simulation/PlayerPolicy.h"

#include <algorithm>

#include "game/config/ChestsRemoteData.h"
#include "game/pictures/IPicturePartState.h"
#include "game/save/GameSave.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageGridRules.h"

namespace game::simulation {
namespace {

bool IsOpen(IStorageManager& storage, int cell) {
  return storage.CellsState()[cell].lockLevel == StorageGridCellLockLevel::unlocked &&
         !storage.IsCellLockedForTutorial(cell);
}

// One needed rarity with a positive weight is enough. A rarity listed with weight 0 does not
// count, and neither does an item without chest state or level data.
bool CanFill(const IStorageItemState& chest, const std::vector<PieceRarity>& needed) {
  const IChestStorageItemState* state = AsChestState(&chest);
  const Chest* odds = state ? state->CurrentLevelRemoteData() : nullptr;
  if (!odds) return false;
  for (const auto& [rarity, weight] : odds->jpPieceRarities())
    if (weight > 0 && std::find(needed.begin(), needed.end(), rarity) != needed.end()) return true;
  return false;
}

}  // namespace

std::optional<MergeMove> FindMerge(IStorageManager& storage) {
  const auto& items = storage.ItemsInStorage();
  // The smaller size bounds both loops, because a cell index is used on the items and on the cell
  // states alike.
  const int cells = static_cast<int>(std::min(items.size(), storage.CellsState().size()));
  // Running the whole search once per lock level gives the priority: a half-open target in cell 9
  // beats an open one in cell 2.
  for (StorageGridCellLockLevel wanted : {StorageGridCellLockLevel::needMerge, StorageGridCellLockLevel::unlocked}) {
    for (int target = 0; target < cells; ++target) {
      const StorageItemStatePtr& targetItem = items[target];
      if (!targetItem || targetItem->IsLastLevel() || storage.CellsState()[target].lockLevel != wanted ||
          storage.IsCellLockedForTutorial(target))
        continue;
      for (int source = 0; source < cells; ++source) {
        // An item would match itself, so its own cell is skipped.
        if (source == target || !items[source] || !IsOpen(storage, source)) continue;
        if (IsSameItem(*items[source], *targetItem)) return MergeMove{source, target};
      }
    }
  }
  return std::nullopt;
}

StorageItemStatePtr CoinsWorthCashing(IStorageManager& storage) {
  const auto& items = storage.ItemsInStorage();
  for (int cell = 0; cell < static_cast<int>(items.size()); ++cell) {
    if (!items[cell] || !IsOpen(storage, cell)) continue;
    const ICoinsStorageItemState* coins = AsCoinsState(items[cell].get());
    if (coins && coins->CoinsValue() > 0) return items[cell];
  }
  return nullptr;
}

StorageItemStatePtr ChestThatFillsPart(IStorageManager& storage, const IMissionManager& missions,
                                       const IPicturePartState& part) {
  const std::vector<PieceRarity> needed = part.GetAllRarityToReveal();
  if (needed.empty()) return nullptr;
  std::vector<StorageItemStatePtr> fillers;
  for (const StorageItemStatePtr& chest : storage.GetPossessChestsInStorage())
    if (chest && CanFill(*chest, needed)) fillers.push_back(chest);
  if (fillers.empty()) return nullptr;
  // The mission's choice counts only if it can also fill this part.
  const StorageItemStatePtr best = missions.BestChestToFillMission();
  if (best && std::find(fillers.begin(), fillers.end(), best) != fillers.end()) return best;
  return fillers.front();
}

StorageItemStatePtr AnyChestToOpen(IStorageManager& storage) {
  for (const StorageItemStatePtr& chest : storage.GetPossessChestsInStorage())
    if (chest) return chest;
  return nullptr;
}

}  // namespace game::simulation
