/*
 * Checks the storage grid a new game starts with. SetUpFirstGamePlay fills a GameSave in place,
 * and each test calls it on its own record and then reads the cell and item lists. Cells are
 * numbered row by row on a 5 × 5 grid, so a cell's index is row * 5 + column and the centre is 12.
 * The last test starts from a filled record to show that the rest of the save is left alone.
 */
#include <gtest/gtest.h>

#include "game/save/FirstPlayState.h"
#include "SaveTestRecords.h"

namespace game {
namespace {

constexpr auto L = StorageGridCellLockLevel::locked;
constexpr auto M = StorageGridCellLockLevel::needMerge;
constexpr auto U = StorageGridCellLockLevel::unlocked;

TEST(FirstPlayStateTest, TheGridOpensAtTheCentreWithItsFourNeighboursMergeable) {
  GameSave save;
  SetUpFirstGamePlay(save);
  // Laid out as the grid looks. The centre is 2 * 5 + 2 = 12, and its neighbours are 7, 11, 13 and
  // 17.
  const std::vector<StorageGridCellLockLevel> expected = {
      L, L, L, L, L,  //
      L, L, M, L, L,  //
      L, M, U, M, L,  //
      L, L, M, L, L,  //
      L, L, L, L, L,  //
  };
  ASSERT_EQ(save.storageCellStates.size(), 25u);
  for (std::size_t cell = 0; cell < expected.size(); ++cell) {
    EXPECT_EQ(save.storageCellStates[cell].lockLevel, expected[cell]) << "cell " << cell;
  }
}

TEST(FirstPlayStateTest, EveryCellButTheCentreHoldsItsItemInGridOrder) {
  GameSave save;
  SetUpFirstGamePlay(save);
  struct Expected {
    int position;
    StorageItemType type;
    int level;
  };
  constexpr auto C = StorageItemType::Coins;
  constexpr auto P = StorageItemType::PictureChest;
  constexpr auto B = StorageItemType::BasicChest;
  // Position 12 is missing because the open centre cell starts empty, which gives 24 items for 25
  // cells. The four mergeable neighbours hold coins of levels 2, 3, 1 and 4.
  const Expected expected[] = {
      {0, C, 4},  {1, P, 1},  {2, B, 1},  {3, P, 1},  {4, C, 4},   //
      {5, P, 1},  {6, B, 1},  {7, C, 2},  {8, B, 1},  {9, P, 1},   //
      {10, B, 1}, {11, C, 3}, {13, C, 1}, {14, B, 1},              //
      {15, P, 1}, {16, B, 1}, {17, C, 4}, {18, B, 1}, {19, P, 1},  //
      {20, C, 4}, {21, P, 1}, {22, B, 1}, {23, P, 1}, {24, C, 4},  //
  };
  ASSERT_EQ(save.storageItemStates.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("item " + std::to_string(i));
    const StorageItemSave& item = save.storageItemStates[i];
    EXPECT_EQ(item.gridPosition, expected[i].position);
    EXPECT_EQ(item.type, expected[i].type);
    EXPECT_EQ(item.level, expected[i].level);
    EXPECT_TRUE(item.ignoreFromPossession);
    EXPECT_FALSE(item.needShowSwapAnimation);
    EXPECT_EQ(item.prevLevel, 0);
  }
}

TEST(FirstPlayStateTest, OnlyTheGridListsAreReplaced) {
  GameSave save = save_testing::EveryMemberSet();
  SetUpFirstGamePlay(save);
  GameSave expected = save_testing::EveryMemberSet();
  // Taking over the two new lists makes them equal by definition, so the comparison below tests
  // all the other members.
  expected.storageCellStates = save.storageCellStates;
  expected.storageItemStates = save.storageItemStates;
  EXPECT_EQ(save, expected);
  // The exact sizes show that the old entries were replaced and not added to.
  EXPECT_EQ(save.storageCellStates.size(), 25u);
  EXPECT_EQ(save.storageItemStates.size(), 24u);
}

}  // namespace
}  // namespace game
