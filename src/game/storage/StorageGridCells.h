// Geometry and lock levels of the merge grid's cells: cells are numbered row by row from 0; a
// cell opens (needMerge → unlocked) only by a merge into it, and then half-opens its locked
// neighbours (locked → needMerge). Lock levels never go back.
#pragma once

#include <vector>

#include "game/core/ManagerInterfaces.h"
#include "game/save/GameSave.h"

namespace game {

// The neighbours of `cell` inside the grid, in the order previous row, next row, right, left.
std::vector<int> CellNeighbours(int cell, Vector2Int gridSize);

// After a merge into `cell`: a needMerge cell becomes unlocked and its locked neighbours become
// needMerge. Returns the neighbours that were raised (none when the cell was not needMerge).
struct CellUnlockResult {
  bool cellUnlocked = false;
  std::vector<int> raisedNeighbours;
};
CellUnlockResult UnlockCellAfterMerge(std::vector<StorageCellSave>& cells, int cell, Vector2Int gridSize);

// The empty slot nearest to `target` by straight-line distance between cell positions; `alsoEmpty`
// (the dragged item's old cell, -1 for none) counts as empty and wins a tie, other ties go to the
// lower index. -1 when there is no empty slot.
int NearestEmptyCell(const std::vector<StorageItemStatePtr>& items, int target, Vector2Int gridSize,
                     int alsoEmpty = -1);

const char* StorageItemTypeName(StorageItemType type);

}  // namespace game
