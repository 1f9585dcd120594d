// Cell geometry and lock levels: neighbours, opening after a merge, the nearest empty cell.
#include <gtest/gtest.h>

#include <memory>

#include "game/storage/CoinsStorageItemState.h"
#include "game/storage/StorageGridCells.h"

namespace game {
namespace {

using Lock = StorageGridCellLockLevel;

struct NeighbourCase {
  Vector2Int grid;
  int cell;
  std::vector<int> neighbours;  // previous row, next row, right, left
};

class CellNeighboursTest : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(CellNeighboursTest, StayInsideTheGrid) {
  const NeighbourCase& c = GetParam();
  EXPECT_EQ(CellNeighbours(c.cell, c.grid), c.neighbours);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, CellNeighboursTest,
    ::testing::Values(NeighbourCase{{5, 5}, 12, {7, 17, 13, 11}}, NeighbourCase{{5, 5}, 7, {2, 12, 8, 6}},
                      NeighbourCase{{5, 5}, 0, {5, 1}}, NeighbourCase{{5, 5}, 4, {9, 3}},
                      NeighbourCase{{5, 5}, 5, {0, 10, 6}}, NeighbourCase{{5, 5}, 9, {4, 14, 8}},
                      NeighbourCase{{5, 5}, 24, {19, 23}}, NeighbourCase{{5, 5}, 22, {17, 23, 21}},
                      // Grids of other widths: the row above exists from the second row on.
                      NeighbourCase{{4, 3}, 4, {0, 8, 5}}, NeighbourCase{{4, 3}, 3, {7, 2}},
                      NeighbourCase{{6, 2}, 5, {11, 4}}, NeighbourCase{{1, 3}, 1, {0, 2}},
                      NeighbourCase{{5, 5}, 25, {}}, NeighbourCase{{5, 5}, -1, {}}),
    [](const ::testing::TestParamInfo<NeighbourCase>& info) {
      const NeighbourCase& c = info.param;
      const std::string cell = c.cell < 0 ? "Minus" + std::to_string(-c.cell) : std::to_string(c.cell);
      return "Grid" + std::to_string(c.grid.x) + "x" + std::to_string(c.grid.y) + "Cell" + cell;
    });

std::vector<StorageCellSave> Cells(std::initializer_list<Lock> locks) {
  std::vector<StorageCellSave> cells;
  for (Lock lock : locks) cells.push_back({lock});
  return cells;
}

TEST(UnlockCellAfterMergeTest, OpensAHalfOpenCellAndHalfOpensOnlyItsLockedNeighbours) {
  // 3 × 3: the centre is half open; above it open, left of it half open, the rest locked.
  auto cells = Cells({Lock::locked, Lock::unlocked, Lock::locked,    //
                      Lock::needMerge, Lock::needMerge, Lock::locked,  //
                      Lock::locked, Lock::locked, Lock::locked});
  const CellUnlockResult result = UnlockCellAfterMerge(cells, 4, {3, 3});
  EXPECT_TRUE(result.cellUnlocked);
  EXPECT_EQ(result.raisedNeighbours, (std::vector<int>{7, 5}));
  EXPECT_EQ(cells, Cells({Lock::locked, Lock::unlocked, Lock::locked,      //
                          Lock::needMerge, Lock::unlocked, Lock::needMerge,  //
                          Lock::locked, Lock::needMerge, Lock::locked}));
}

TEST(UnlockCellAfterMergeTest, AMergeIntoAnOpenCellChangesNoLockLevel) {
  auto cells = Cells({Lock::locked, Lock::unlocked, Lock::locked});
  const auto before = cells;
  const CellUnlockResult result = UnlockCellAfterMerge(cells, 1, {3, 1});
  EXPECT_FALSE(result.cellUnlocked);
  EXPECT_TRUE(result.raisedNeighbours.empty());
  EXPECT_EQ(cells, before);
}

// Every slot holds the same coins item except the empty ones: only emptiness matters here.
std::vector<StorageItemStatePtr> Slots(Vector2Int grid, std::initializer_list<int> empty) {
  static StorageItemSo family;
  family._itemType = StorageItemType::Coins;
  std::vector<StorageItemStatePtr> slots(static_cast<std::size_t>(grid.x * grid.y));
  const auto filler = std::make_shared<CoinsStorageItemState>(&family, std::make_shared<StorageItemSave>(), nullptr);
  for (auto& slot : slots) slot = filler;
  for (int cell : empty) slots[cell] = nullptr;
  return slots;
}

struct NearestCase {
  std::initializer_list<int> empty;
  int target;
  int alsoEmpty;
  int expected;
};

TEST(NearestEmptyCellTest, PicksTheClosestCellTheSourceOnATieOtherwiseTheLowerIndex) {
  const Vector2Int grid{5, 5};
  const NearestCase cases[] = {
      {{}, 12, 0, 0},            // only the dragged item's old cell
      {{7}, 12, 0, 7},           // a direct neighbour beats a far source
      {{2}, 1, 0, 0},            // source 0 and cell 2 both at distance 1: the source
      {{0}, 1, 2, 2},            //   also when the source has the higher index
      {{7, 11, 13}, 12, 17, 17}, //   among four direct neighbours
      {{6, 8}, 12, 16, 16},      // diagonal ties with the source: the source
      {{6, 8}, 12, -1, 6},       // diagonal ties without it: the lower index
      {{18}, 12, 2, 18},         // diagonal (√2) beats two rows away (2)
      {{24}, 0, -1, 24},         // no source given: the only empty slot
      {{}, 0, -1, -1},           // nothing empty
  };
  for (const NearestCase& c : cases) {
    EXPECT_EQ(NearestEmptyCell(Slots(grid, c.empty), c.target, grid, c.alsoEmpty), c.expected)
        << "target " << c.target << " source " << c.alsoEmpty;
  }
}

}  // namespace
}  // namespace game
