/*
 * Lays out the starting merge grid from two constant tables and stores it in a save record. One
 * table gives the lock level of each cell, the other the item on it, and an index means the same
 * cell in both. SetUpFirstGamePlay turns them into two lists and puts these in place of the
 * record's own, so earlier grid contents are dropped.
 */
#include "game/save/FirstPlayState.h"

#include <array>

namespace game {
namespace {

// Table shorthand: L locked, M needMerge, U unlocked.
constexpr auto L = StorageGridCellLockLevel::locked;
constexpr auto M = StorageGridCellLockLevel::needMerge;
constexpr auto U = StorageGridCellLockLevel::unlocked;

constexpr std::array<StorageGridCellLockLevel, 25> kCells = {
    L, L, L, L, L,  //
    L, L, M, L, L,  //
    L, M, U, M, L,  //
    L, L, M, L, L,  //
    L, L, L, L, L,  //
};

struct FirstPlayItem {
  StorageItemType type;
  int level;  // 0: the cell stays empty
};

// Table shorthand: C coins, P picture chest, B basic chest, each at a level.
constexpr FirstPlayItem C(int level) { return {StorageItemType::Coins, level}; }
constexpr FirstPlayItem P(int level) { return {StorageItemType::PictureChest, level}; }
constexpr FirstPlayItem B(int level) { return {StorageItemType::BasicChest, level}; }
// Level 0 is what marks the cell as empty; the chest type beside it is never read.
constexpr FirstPlayItem kEmpty{StorageItemType::BasicChest, 0};

constexpr std::array<FirstPlayItem, 25> kItems = {
    C(4), P(1), B(1), P(1), C(4),    //
    P(1), B(1), C(2), B(1), P(1),    //
    B(1), C(3), kEmpty, C(1), B(1),  //
    P(1), B(1), C(4), B(1), P(1),    //
    C(4), P(1), B(1), P(1), C(4),    //
};

}  // namespace

void SetUpFirstGamePlay(GameSave& save) {
  std::vector<StorageCellSave> cells;
  cells.reserve(kCells.size());
  for (const auto lockLevel : kCells) cells.push_back({lockLevel});

  std::vector<StorageItemSave> items;
  items.reserve(kItems.size() - 1);
  // The index counts the empty cell too, so it is the place in the grid, not in the list: C(1) in
  // row 2, column 3 (from 0) gets 2 * 5 + 3 = 13, though it is stored as record 12.
  for (std::size_t position = 0; position < kItems.size(); ++position) {
    const FirstPlayItem& item = kItems[position];
    if (item.level == 0) continue;
    StorageItemSave record;
    record.type = item.type;
    record.level = item.level;
    record.gridPosition = static_cast<int>(position);
    record.ignoreFromPossession = true;
    record.needShowSwapAnimation = false;
    record.prevLevel = 0;
    items.push_back(record);
  }

  save.storageCellStates = std::move(cells);
  save.storageItemStates = std::move(items);
}

}  // namespace game
