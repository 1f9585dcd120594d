/*
 * Grid arithmetic on cells numbered row by row, and the printable names of the item types.
 * Unlocking changes the cell records alone and returns what changed.
 */
#include "game/storage/StorageGridCells.h"

#include <limits>

namespace game {

// The order is above, below, right, left. In a grid 4 wide and 3 high, cell 7 ends its row and
// gives 3, 11 and 6; without the column check, 8 from the next row would count too.
std::vector<int> CellNeighbours(int cell, Vector2Int gridSize) {
  const int x = gridSize.x;
  const int count = gridSize.x * gridSize.y;
  std::vector<int> neighbours;
  if (x <= 0 || cell < 0 || cell >= count) return neighbours;
  if (cell >= x) neighbours.push_back(cell - x);
  if (cell < count - x) neighbours.push_back(cell + x);
  if ((cell % x) + 1 != x) neighbours.push_back(cell + 1);
  if (cell % x != 0) neighbours.push_back(cell - 1);
  return neighbours;
}

CellUnlockResult UnlockCellAfterMerge(std::vector<StorageCellSave>& cells, int cell, Vector2Int gridSize) {
  CellUnlockResult result;
  if (cell < 0 || cell >= static_cast<int>(cells.size())) return result;
  if (cells[cell].lockLevel != StorageGridCellLockLevel::needMerge) return result;
  cells[cell].lockLevel = StorageGridCellLockLevel::unlocked;
  result.cellUnlocked = true;
  for (int neighbour : CellNeighbours(cell, gridSize)) {
    if (neighbour >= static_cast<int>(cells.size())) continue;
    // Only fully locked neighbours rise, so raisedNeighbours lists real changes alone.
    if (cells[neighbour].lockLevel != StorageGridCellLockLevel::locked) continue;
    cells[neighbour].lockLevel = StorageGridCellLockLevel::needMerge;
    result.raisedNeighbours.push_back(neighbour);
  }
  return result;
}

// Returns -1 when no cell is free. With width 4 and target 5 (row 1, column 1), free cell 0 is at
// 1 + 1 = 2 and free cell 7 at 0 + 4 = 4, so 0 wins. Ties not involving alsoEmpty keep the lowest
// index.
int NearestEmptyCell(const std::vector<StorageItemStatePtr>& items, int target, Vector2Int gridSize,
                     int alsoEmpty) {
  if (gridSize.x <= 0) return -1;
  const int targetRow = target / gridSize.x;
  const int targetColumn = target % gridSize.x;
  int best = -1;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (items[i] && i != alsoEmpty) continue;
    const long long dr = i / gridSize.x - targetRow;
    const long long dc = i % gridSize.x - targetColumn;
    const long long distance = dr * dr + dc * dc;  // squared: same order as the straight line
    // On a tie the dragged item's own cell wins: the two items simply change places.
    if (distance < bestDistance || (distance == bestDistance && i == alsoEmpty)) {
      bestDistance = distance;
      best = i;
    }
  }
  return best;
}

const char* StorageItemTypeName(StorageItemType type) {
  switch (type) {
    case StorageItemType::BasicChest: return "BasicChest";
    case StorageItemType::PictureChest: return "PictureChest";
    case StorageItemType::Coins: return "Coins";
  }
  return "Unknown";
}

}  // namespace game
