// Dragging items on the storage tab through the input router: merges (also into a half-open
// cell, which opens and half-opens its closed neighbours), moves, swaps, and drops that send the
// item back (its own cell, a clouded cell, outside the grid over the reels).
#include "game/storage/StorageTabFixture.h"

#include "game/ui/Cloud.h"

namespace game::storage_screen {
namespace {

TEST_F(StorageTabTest, DraggingACoinOntoAnEqualCoinMergesThemIntoTheNextLevel) {
  int merges = 0;
  const int id = StoragePanel::OnItemMergeStart.Add([&merges] { ++merges; });
  const std::size_t savedBefore = SavedItemCount();

  DragCell(6, CellCentre(8));
  Advance(400);

  EXPECT_EQ(ModelItem(6), nullptr);
  ASSERT_NE(ModelItem(8), nullptr);
  EXPECT_EQ(ModelItem(8)->CurrentLevel(), 4);
  EXPECT_FALSE(Cell(6).IsOccupied());
  EXPECT_EQ(CellSprite(8), "art/items/coin_4.svg");
  EXPECT_EQ(Cell(8).CurrentItem()->GetNode()->Transform().WorldPosition(), CellCentre(8));
  EXPECT_EQ(SavedItemCount(), savedBefore - 1);
  EXPECT_EQ(merges, 1);
  StoragePanel::OnItemMergeStart.Remove(id);
}

TEST_F(StorageTabTest, AMergeIntoAHalfOpenCellOpensItAndHalfOpensItsClosedNeighbours) {
  DragCell(8, CellCentre(22));
  Advance(1500);

  ASSERT_NE(ModelItem(22), nullptr);
  EXPECT_EQ(ModelItem(22)->CurrentLevel(), 4);
  EXPECT_EQ(Cell(22).LockLevel(), StorageGridCellLockLevel::unlocked);
  EXPECT_EQ(Cell(21).LockLevel(), StorageGridCellLockLevel::needMerge);
  EXPECT_EQ(Cell(23).LockLevel(), StorageGridCellLockLevel::needMerge);
  EXPECT_EQ(Cell(20).LockLevel(), StorageGridCellLockLevel::locked);
  EXPECT_EQ(Run().Save().storageCellStates[22].lockLevel, StorageGridCellLockLevel::unlocked);
  EXPECT_EQ(Run().Save().storageCellStates[21].lockLevel, StorageGridCellLockLevel::needMerge);
  // The clouds blow away: both layers of 22, the outer one of 21 and 23.
  ASSERT_NE(Cell(22).GetCloud(), nullptr);
  EXPECT_FALSE(Cell(22).GetCloud()->GetNode()->Find("SecondLevelGraphic")->ActiveSelf());
  EXPECT_FALSE(Cell(21).GetCloud()->FirstLevelGraphic()->ActiveSelf());
  EXPECT_TRUE(Cell(21).GetCloud()->GetNode()->Find("SecondLevelGraphic")->ActiveSelf());
  EXPECT_TRUE(Cell(20).GetCloud()->FirstLevelGraphic()->ActiveSelf());
  // The opened cell's item can now be dragged.
  DragCell(22, CellCentre(17));
  Advance(400);
  EXPECT_EQ(ModelItem(22), nullptr);
  EXPECT_EQ(ModelItem(17)->CurrentLevel(), 4);
}

TEST_F(StorageTabTest, DropsThatCannotLandSendTheItemBackAndChangeNothing) {
  const std::vector<std::pair<const char*, engine::Vec2>> cases = {
      {"its own cell", CellCentre(10) + engine::Vec2{30.0f, 20.0f}},
      {"a clouded cell", CellCentre(2)},
      {"a different item in the half-open cell", CellCentre(22) + engine::Vec2{0.0f, 10.0f}},
      {"outside the grid over the reels", {540.0f, 1560.0f}},
  };
  for (const auto& [name, target] : cases) {
    SCOPED_TRACE(name);
    const StorageItemStatePtr before = ModelItem(10);
    const std::size_t saved = SavedItemCount();
    DragCell(10, target);
    Advance(100);  // on its way back
    EXPECT_NE(Cell(10).CurrentItem()->GetNode()->Transform().WorldPosition(), CellCentre(10));
    Advance(150);
    EXPECT_EQ(ModelItem(10), before);
    EXPECT_EQ(Cell(10).CurrentItem()->State(), before);
    EXPECT_EQ(Cell(10).CurrentItem()->GetNode()->Transform().WorldPosition(), CellCentre(10));
    EXPECT_EQ(SavedItemCount(), saved);
    EXPECT_EQ(Run().Save().storageItemStates.size(), saved);
  }
}

TEST_F(StorageTabTest, ADropOutsideTheGridLandsOnTheNearestCell) {
  // Left of the board, level with cell 15: the nearest cell is 15, which is empty and open.
  DragCell(10, CellCentre(15) - engine::Vec2{200.0f, 0.0f});
  Advance(300);
  EXPECT_EQ(ModelItem(10), nullptr);
  ASSERT_NE(ModelItem(15), nullptr);
  EXPECT_EQ(ModelItem(15)->CurrentLevel(), 5);
  EXPECT_EQ(CellSprite(15), "art/items/coin_5.svg");
  EXPECT_EQ(Cell(15).CurrentItem()->GetNode()->Transform().WorldPosition(), CellCentre(15));
  const auto& saved = Run().Save().storageItemStates;
  EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [](const StorageItemSave& s) {
    return s.gridPosition == 15 && s.level == 5 && s.type == StorageItemType::Coins;
  }));
}

TEST_F(StorageTabTest, DroppingOnADifferentItemSwapsTheTwoWhenNoEmptyCellIsNearerThanTheDraggedOnesCell) {
  struct SwapCase {
    const char* name;
    int from, onto;
    const char* ontoSprite;
  };
  // In both, empty cells lie as near to the target as the dragged item's own cell, one of them
  // (12 in the second) at a lower index: the two items change places all the same.
  const SwapCase cases[] = {
      {"the chest of 11 on the coin of 16 (15 and 17 as near)", 11, 16, "art/items/basic_chest_2.svg"},
      {"the coin of 16 on the chest of 11 (12 as near)", 16, 11, "art/items/coin_2.svg"},
  };
  for (const SwapCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start([](GameSave&) {});
    const StorageItemStatePtr dragged = ModelItem(c.from);
    const StorageItemStatePtr displaced = ModelItem(c.onto);
    DragCell(c.from, CellCentre(c.onto));
    Advance(300);
    EXPECT_EQ(ModelItem(c.onto), dragged);
    EXPECT_EQ(ModelItem(c.from), displaced);
    ASSERT_TRUE(Cell(c.onto).CurrentItem() && Cell(c.from).CurrentItem());
    EXPECT_EQ(Cell(c.onto).CurrentItem()->State(), dragged);
    EXPECT_EQ(Cell(c.from).CurrentItem()->State(), displaced);
    EXPECT_EQ(Cell(c.from).CurrentItem()->GetNode()->Transform().WorldPosition(), CellCentre(c.from));
    EXPECT_EQ(CellSprite(c.onto), c.ontoSprite);
    EXPECT_FALSE(Cell(12).IsOccupied());
    const auto& saved = Run().Save().storageItemStates;
    EXPECT_TRUE(std::any_of(saved.begin(), saved.end(), [&](const StorageItemSave& s) {
      return s.gridPosition == c.from && s.type == displaced->Type();
    }));
  }
}

TEST_F(StorageTabTest, TheNearestCellIsHighlightedWhileDraggingAndClearedOnRelease) {
  Input().Press(CellCentre(10));
  Input().Move(CellCentre(10) + engine::Vec2{40.0f, 0.0f});
  Input().Move(CellCentre(12) + engine::Vec2{10.0f, 5.0f});
  EXPECT_EQ(Panel().HighlightedCell(), &Cell(12));
  EXPECT_EQ(Cell(12).Background()->color, StorageGridCell::kDropTargetColour);
  EXPECT_EQ(Cell(10).CurrentItem()->GetNode()->Transform().WorldPosition(), (CellCentre(12) + engine::Vec2{10.0f, 5.0f}));
  // Drawn above every other item while it follows the pointer.
  engine::Node* dragged = Cell(10).CurrentItem()->GetNode();
  EXPECT_EQ(dragged->SiblingIndex(), static_cast<int>(dragged->Parent()->ChildCount()) - 1);
  Input().Release(CellCentre(12));
  EXPECT_EQ(Panel().HighlightedCell(), nullptr);
  EXPECT_EQ(Cell(12).Background()->color, StorageGridCell::kNormalColour);
}

TEST_F(StorageTabTest, ClosedCellsShowTheirCloudAndTakeNoDrag) {
  EXPECT_NE(Cell(0).GetCloud(), nullptr);
  EXPECT_NE(Cell(22).GetCloud(), nullptr);
  EXPECT_EQ(Cell(10).GetCloud(), nullptr);
  // A half-open cell shows only the inner layer.
  EXPECT_FALSE(Cell(22).GetCloud()->FirstLevelGraphic()->ActiveSelf());
  const engine::Vec2 start = Cell(22).CurrentItem()->GetNode()->Transform().WorldPosition();
  Input().Press(CellCentre(22));
  Input().Move(CellCentre(17));
  EXPECT_EQ(Cell(22).CurrentItem()->GetNode()->Transform().WorldPosition(), start);
  Input().Release(CellCentre(17));
  Advance(300);
  EXPECT_EQ(ModelItem(17), nullptr);
  EXPECT_NE(ModelItem(22), nullptr);
}

}  // namespace
}  // namespace game::storage_screen
