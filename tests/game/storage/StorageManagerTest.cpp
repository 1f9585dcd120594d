// The grid model over the first-play state and over crafted saves: queries, adds, removals,
// moves, merges with cell opening, discovery, the merge event, and the tutorial locks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageEventArgs.h"
#include "game/storage/StorageGridRules.h"
#include "game/storage/StorageFixture.h"

namespace game::storage_test {
namespace {

using Lock = StorageGridCellLockLevel;

// An empty cell and an item whose level has no data both read as "-", so callers can compare ids
// without a null check first. The cell must lie within the grid, since at() throws otherwise.
std::string IdAt(StorageManager& storage, int cell) {
  const auto& item = storage.ItemsInStorage().at(cell);
  return item && item->CurrentLevelData() ? item->CurrentLevelData()->Id() : std::string("-");
}

TEST_F(StorageTest, FirstPlayGridAnswersItsQueries) {
  Start();
  StorageManager& storage = Storage();
  EXPECT_EQ(storage.GridSize(), (Vector2Int{5, 5}));
  EXPECT_EQ(storage.CellCount(), 25);
  // Of the 25 cells only the centre one, 12, starts empty, which is why the per-cell loop below
  // skips it and why there are 24 records.
  EXPECT_EQ(storage.FreeCellsCount(), 1);
  EXPECT_TRUE(storage.IsSpaceInGrid());
  EXPECT_EQ(At(12), nullptr);
  EXPECT_TRUE(storage.GetAllChests().empty()) << "no chest stands on an open cell";
  EXPECT_TRUE(storage.GetPossessChestsInStorage().empty()) << "first-play items are not possessed";
  EXPECT_TRUE(storage.UnlockedItemLevelsIds().empty());
  // This query looks only at chests the player can open, so the chests standing on closed cells do
  // not make it true.
  EXPECT_FALSE(storage.IsChestWithPossibleRarity({PieceRarity::RARITY_1, PieceRarity::RARITY_5}));

  const std::string picture = PictureChests().Levels().front()->Id();
  // Six ids stand for 24 items, so repeated items are listed once. Comparing vectors also fixes
  // the order: coin_4 from cell 0 comes first, then the picture chest from cell 1.
  EXPECT_EQ(storage.GetIdItemListInStorage(),
            (std::vector<std::string>{"coin_4", picture, "basic_chest_1", "coin_2", "coin_3", "coin_1"}));
  EXPECT_EQ(At(1)->Type(), StorageItemType::PictureChest);
  // The addresses are compared, so the item must refer to the family's own level list and not to a
  // copy with equal contents.
  EXPECT_EQ(&At(1)->Levels(), &PictureChests().Levels()) << "picture chests take the current picture's family";
  for (int cell = 0; cell < 25; ++cell) {
    if (cell == 12) continue;
    // The cell number is held twice, as the slot's index and in the item's record. The two must
    // agree, because only the record goes into the save.
    EXPECT_EQ(At(cell)->GetSave().gridPosition, cell);
  }
  EXPECT_EQ(storage.ItemSaves().size(), 24u);
}

TEST_F(StorageTest, ItemsOfOneSpinTakeTheLowestEmptyCellsAndSaveEach) {
  // Only the items are cleared, and this must happen before Start() reads the save. The cells keep
  // their first-play locks, so the adds below land on closed cells 0, 1 and 2: placing a new item
  // depends on a cell being empty, not on it being open.
  save.save.storageItemStates.clear();
  Start();
  std::vector<std::pair<int, int>> added;  // cell, tray
  Storage().OnItemAddedFromSlot().AddTyped<OnNewItemArgs>([&](const void* sender, const OnNewItemArgs& args) {
    EXPECT_EQ(sender, &Storage());
    // The item must already stand in its cell when the event is raised, so that a listener can
    // look it up by position.
    EXPECT_EQ(args.ItemState, At(args.StoragePosition));
    added.emplace_back(args.StoragePosition, args.TrayNumber);
  });
  int changes = 0, unlocked = 0;
  Storage().OnItemChange().Add([&](const void*, const EventArgs&) { ++changes; });
  Storage().OnNewItemUnlocked().Add([&](const void*, const EventArgs&) { ++unlocked; });
  std::vector<int> savedItemCounts;
  // The hook runs on each save and notes how many items were written. The expected 1, 2, 3 proves
  // one save per item; a single save after the whole spin would give just one entry.
  save.onSave = [&] { savedItemCounts.push_back(static_cast<int>(save.written.storageItemStates.size())); };

  Add(world.Coins(), 1, 0);
  Add(world.BasicChests(), 2, 1);
  Add(PictureChests(), 3, 2);

  EXPECT_EQ(added, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(unlocked, 0) << "items from spins are discovered silently";
  EXPECT_EQ(savedItemCounts, (std::vector<int>{1, 2, 3}));
  // Levels count from 1 while the list counts from 0, so a picture chest added at level 3 has the
  // id found at index 2.
  EXPECT_EQ(Storage().UnlockedItemLevelsIds(),
            (std::vector<std::string>{"coin_1", "basic_chest_2", PictureChests().Levels()[2]->Id()}));
  EXPECT_EQ(save.written.storageItemStates[2].type, StorageItemType::PictureChest);
  EXPECT_EQ(save.written.storageItemStates[2].level, 3);
  EXPECT_EQ(save.written.storageItemStates[2].gridPosition, 2);
}

TEST_F(StorageTest, AddingToAFullGridChangesAndRaisesNothing) {
  Start();
  // Fills cell 12, the last free one. This add saves as well, so the save counter is reset before
  // the add that must be refused.
  Add(world.Coins(), 1);
  ASSERT_FALSE(Storage().IsSpaceInGrid());
  save.saves = 0;
  int raised = 0;
  // Both events feed one counter, so a raise of either one makes the expected 0 fail.
  for (Event* event : {&Storage().OnItemAddedFromSlot(), &Storage().OnItemChange()})
    event->Add([&](const void*, const EventArgs&) { ++raised; });

  Add(world.Coins(), 2);

  EXPECT_EQ(raised, 0);
  EXPECT_EQ(save.saves, 0);
  EXPECT_EQ(Storage().ItemSaves().size(), 25u);
}

// Cell 7 is half open and holds a coin_2. Dropping the coin_2 from 12 on it makes a coin_3, opens
// cell 7 and lifts its closed neighbours 2, 6 and 8 one step to half open. The fourth neighbour,
// 12, is already open and so is left out of the result.
TEST_F(StorageTest, MergingIntoCellSevenOpensItAndHalfOpensTwoSixAndEight) {
  Start();
  Add(world.Coins(), 2);  // the only free cell: 12
  ASSERT_EQ(IdAt(Storage(), 12), "coin_2");
  const StorageItemStatePtr target = At(7);
  ASSERT_EQ(IdAt(Storage(), 7), "coin_2");
  // First-play items start out as not possessed. The merge has to clear this flag on the surviving
  // item, which is checked again after the drop.
  ASSERT_TRUE(target->GetSave().ignoreFromPossession);
  std::vector<std::string> order;
  Storage().OnNewItemUnlocked().AddTyped<OnNewItemUnlockedEventArgs>(
      [&](const void*, const OnNewItemUnlockedEventArgs& args) {
        order.push_back("unlocked " + args.itemId + " " + args.itemSprite + " " + std::to_string(args.gridPosition));
      });
  // The position is read from the removed item's own record, so that record must still say 12
  // while the event is being raised.
  Storage().OnItemRemoved().AddTyped<OnItemRemovedEventArgs>(
      [&](const void*, const OnItemRemovedEventArgs& args) { order.push_back("removed " + std::to_string(args.ItemState->GetSave().gridPosition)); });
  save.saves = 0;
  // Starts as false so that the check fails in both bad cases: when the callback never runs, and
  // when it runs after the dragged item has already left cell 12.
  bool soundBeforeRemoval = false;

  const DropResult result =
      DropItem(Storage(), 12, 7, [&] { soundBeforeRemoval = Storage().ItemsInStorage()[12] != nullptr; });

  EXPECT_EQ(result.outcome, DropOutcome::Merged);
  EXPECT_TRUE(result.cellUnlocked);
  // The order is part of the expectation: the cell above, the one to the right, then the one to
  // the left.
  EXPECT_EQ(result.raisedNeighbours, (std::vector<int>{2, 8, 6}));
  EXPECT_TRUE(soundBeforeRemoval);
  // A merge levels up the target in place and uses up the dragged item. Pointers held to the
  // target stay valid, while cell 12 becomes empty.
  EXPECT_EQ(At(7), target);
  EXPECT_EQ(IdAt(Storage(), 7), "coin_3");
  EXPECT_EQ(At(12), nullptr);
  EXPECT_FALSE(target->GetSave().ignoreFromPossession);
  for (int cell : {2, 6, 8}) EXPECT_EQ(Lock(cell), Lock::needMerge) << cell;
  EXPECT_EQ(Lock(7), Lock::unlocked);
  EXPECT_EQ(Lock(12), Lock::unlocked);
  // Opening cell 7 affects its direct neighbours alone. The other half-open cells around the
  // centre stay half open, and the cells farther out stay closed.
  for (int cell : {11, 13, 17}) EXPECT_EQ(Lock(cell), Lock::needMerge) << cell;
  for (int cell : {0, 1, 3, 4, 5, 9, 10, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24})
    EXPECT_EQ(Lock(cell), Lock::locked) << cell;
  // The new level is announced before the dragged item's removal, so a listener for the first
  // event still finds both steps in this order.
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0], "unlocked coin_3 art/items/coin_3.svg 7");
  EXPECT_EQ(order[1], "removed 12");
  // The coin_2 counts as discovered through the add and the coin_3 through the merge. The
  // first-play items lying on closed cells are not in the list.
  EXPECT_EQ(Storage().UnlockedItemLevelsIds(), (std::vector<std::string>{"coin_2", "coin_3"}));

  // The level-up saved, then the removal saved; the file holds the opened cells and 24 items.
  EXPECT_EQ(save.saves, 2);
  EXPECT_EQ(save.written.storageItemStates.size(), 24u);
  EXPECT_EQ(save.written.storageCellStates[2].lockLevel, Lock::needMerge);
  EXPECT_EQ(save.written.storageCellStates[7].lockLevel, Lock::unlocked);
}

TEST_F(StorageTest, MergeEventReportsTheNewLevelAndTheGridBeforeAndAfter) {
  Start();
  world.currency.balance = 120;
  // The add raises no event under this name, so the merge is expected to be the only one.
  Add(world.Coins(), 2);
  DropItem(Storage(), 12, 7);

  const auto merges = Events("treasury_action");
  ASSERT_EQ(merges.size(), 1u);
  const auto& merge = merges[0];
  EXPECT_EQ(Param<std::string>(merge, "action_type"), "merge");
  EXPECT_EQ(Param<std::string>(merge, "action_id"), "1_1");
  // A merge neither costs nor earns coins, so both balances equal the 120 set above and both
  // amounts are 0.
  EXPECT_EQ(Param<std::int64_t>(merge, "coins_balance_start"), 120);
  EXPECT_EQ(Param<std::int64_t>(merge, "coins_balance_end"), 120);
  EXPECT_EQ(Param<std::int64_t>(merge, "coins_spent"), 0);
  EXPECT_EQ(Param<std::int64_t>(merge, "coins_earnt"), 0);
  EXPECT_EQ(Param<std::int64_t>(merge, "grid_size"), 25);
  EXPECT_EQ(Param<std::int64_t>(merge, "grid_occupied_start"), 25) << "both items were on the grid";
  EXPECT_EQ(Param<std::int64_t>(merge, "grid_occupied_end"), 24) << "one item is left";
  EXPECT_EQ(Param<std::string>(merge, "outcome_item_id"), "coin_3");
  EXPECT_EQ(Param<std::string>(merge, "outcome_item_name"), "Gold Coin");
  EXPECT_EQ(Param<std::string>(merge, "outcome_item_type"), "Coins");
  // The level is sent as text, unlike the grid counts, which are 64-bit integers. A change of type
  // would break this check even with the same value.
  EXPECT_EQ(Param<std::string>(merge, "outcome_item_level"), "3");
}

// After each merge cell 12 is the only empty one, so every add lands there. The drops give coin_3
// and then coin_4 on cell 7, and finally a second coin_4 on cell 11, which holds a coin_3 from the
// start.
TEST_F(StorageTest, ANewLevelIsAnnouncedOnlyTheFirstTime) {
  Start();
  std::vector<std::string> announced;
  Storage().OnNewItemUnlocked().AddTyped<OnNewItemUnlockedEventArgs>(
      [&](const void*, const OnNewItemUnlockedEventArgs& args) { announced.push_back(args.itemId); });

  Add(world.Coins(), 2);  // discovered silently
  ASSERT_EQ(DropItem(Storage(), 12, 7).outcome, DropOutcome::Merged);   // coin_3: new
  Add(world.Coins(), 3);  // already known: not listed twice
  // Coins of level 4 already lie on closed cells at this point, yet the level is still announced:
  // being on the grid is not the same as being discovered.
  ASSERT_EQ(DropItem(Storage(), 12, 7).outcome, DropOutcome::Merged);   // coin_4: new
  Add(world.Coins(), 3);
  ASSERT_EQ(DropItem(Storage(), 12, 11).outcome, DropOutcome::Merged);  // coin_4 again

  EXPECT_EQ(announced, (std::vector<std::string>{"coin_3", "coin_4"}));
  EXPECT_EQ(Storage().UnlockedItemLevelsIds(), (std::vector<std::string>{"coin_2", "coin_3", "coin_4"}));
  EXPECT_EQ(Events("treasury_action").size(), 3u) << "every merge is reported";
}

TEST_F(StorageTest, AChestThatLevelsUpCountsAsPossessedAndOpensOnItsCell) {
  Start();
  Add(world.BasicChests(), 1);                      // cell 12
  ASSERT_EQ(IdAt(Storage(), 13), "coin_1");
  // A half-open cell accepts nothing but an equal item. Two open cells would have swapped the
  // chest and the coin; here the chest goes back to 12.
  ASSERT_EQ(DropItem(Storage(), 12, 13).outcome, DropOutcome::Returned) << "not the same item";
  // Cell 7 (coin_2) opens by a merge; its neighbour 6 (basic_chest_1) becomes half open.
  Add(world.Coins(), 2, 0);
  ASSERT_EQ(Storage().FreeCellsCount(), 0);
  Storage().RemoveItem(At(12));
  Add(world.Coins(), 2);
  ASSERT_EQ(DropItem(Storage(), 12, 7).outcome, DropOutcome::Merged);
  ASSERT_EQ(Lock(6), Lock::needMerge);
  Add(world.BasicChests(), 1);
  // The merge raises the chest to level 2 and opens cell 6. Now it stands on an open cell and is
  // possessed, so both chest queries must list it.
  ASSERT_EQ(DropItem(Storage(), 12, 6).outcome, DropOutcome::Merged);

  const StorageItemStatePtr chest = At(6);
  EXPECT_EQ(IdAt(Storage(), 6), "basic_chest_2");
  EXPECT_EQ(Storage().GetPossessChestsInStorage(), (std::vector<StorageItemStatePtr>{chest}));
  EXPECT_EQ(Storage().GetAllChests(), (std::vector<StorageItemStatePtr>{chest}));
  const Chest* odds = AsChestState(chest.get())->CurrentLevelRemoteData();
  ASSERT_NE(odds, nullptr);
  const std::vector<PieceRarity> offered = odds->PossibleRarities();
  EXPECT_TRUE(Storage().IsChestWithPossibleRarity({offered.front()}));
  std::vector<PieceRarity> missing;
  for (int r = 0; r < kPieceRarityCount; ++r)
    if (!odds->jpPieceRarities().Contains(static_cast<PieceRarity>(r))) missing.push_back(static_cast<PieceRarity>(r));
  // If the chest offers every rarity the list is empty. The query answers false for an empty list
  // anyway, so running it then would prove nothing about missing rarities.
  if (!missing.empty()) {
    EXPECT_FALSE(Storage().IsChestWithPossibleRarity(missing));
  }
  EXPECT_FALSE(Storage().IsChestWithPossibleRarity({}));
}

TEST_F(StorageTest, RemovingAnItemDropsItsRecordRaisesAndSaves) {
  Start();
  // Keeps hold of the item after it leaves the grid, for the comparison in the handler and for the
  // second removal below.
  const StorageItemStatePtr item = At(0);
  std::vector<std::string> raised;
  Storage().OnItemRemoved().AddTyped<OnItemRemovedEventArgs>([&](const void*, const OnItemRemovedEventArgs& args) {
    EXPECT_EQ(args.ItemState, item);
    EXPECT_EQ(Storage().ItemsInStorage()[0], nullptr) << "the slot is empty when the event is raised";
    raised.push_back("removed");
  });
  Storage().OnItemChange().Add([&](const void*, const EventArgs&) { raised.push_back("change"); });

  Storage().RemoveItem(item);

  EXPECT_EQ(raised, (std::vector<std::string>{"removed", "change"}));
  // The counter is not reset in this test, so the expected 1 also means that Start() itself saves
  // nothing.
  EXPECT_EQ(save.saves, 1);
  EXPECT_EQ(Storage().ItemSaves().size(), 23u);
  EXPECT_EQ(save.written.storageItemStates.size(), 23u);
  EXPECT_TRUE(std::none_of(save.written.storageItemStates.begin(), save.written.storageItemStates.end(),
                           [](const StorageItemSave& r) { return r.gridPosition == 0; }));

  // The capture starts only here, so the one warning counted belongs to the second removal. That
  // call must change and save nothing.
  engine::ScopedLogCapture log;
  Storage().RemoveItem(item);  // no longer on the grid
  EXPECT_EQ(save.saves, 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[StorageManager] "), 1);
}

TEST_F(StorageTest, MoveItemFollowsTheRecordAndSavesWithoutEvents) {
  Start();
  Add(world.Coins(), 1);
  const StorageItemStatePtr item = At(12);
  // Cell 7 is emptied first because the grid is otherwise full. The add and this removal each
  // save, hence the reset that follows.
  Storage().RemoveItem(At(7));
  save.saves = 0;
  int raised = 0;
  Storage().OnItemChange().Add([&](const void*, const EventArgs&) { ++raised; });

  Storage().MoveItem(item, 7);

  // The same state object changes slots and its record takes the new position. If the record kept
  // 12, the next launch would put the item back there.
  EXPECT_EQ(At(7), item);
  EXPECT_EQ(At(12), nullptr);
  EXPECT_EQ(item->GetSave().gridPosition, 7);
  EXPECT_EQ(save.saves, 1);
  EXPECT_EQ(raised, 0);

  engine::ScopedLogCapture log;
  // Valid cells run from 0 to 24, so 25 is the first index outside. The item has to stay where it
  // was, with one error logged.
  Storage().MoveItem(item, 25);
  EXPECT_EQ(At(7), item);
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[StorageManager] "), 1);
}

// ---- Drops: what merges, what swaps, what flies back -------------------------------------------

// An open 5 × 5 grid with items placed by the test.
class OpenGridTest : public StorageTest {
 protected:
  // Adds a record to the save that Start() will read, so it must be called before Start(). The
  // cell is not checked for another item.
  void Place(StorageItemType type, int level, int cell) {
    StorageItemSave record;
    record.type = type;
    record.level = level;
    record.gridPosition = cell;
    save.save.storageItemStates.push_back(record);
  }
  // Prepares an empty, fully open save but does not launch anything. The order in a test is
  // StartOpen(), then Place() for each item, then Start().
  void StartOpen() {
    save.save.storageItemStates.clear();
    for (auto& cell : save.save.storageCellStates) cell.lockLevel = Lock::unlocked;
  }
};

// One drop of an item from cell 0 onto an item on cell 1. When merges is false the expected result
// is a swap, since both cells are open.
struct SameCase {
  const char* name;
  StorageItemType draggedType;
  int draggedLevel;
  StorageItemType targetType;
  int targetLevel;
  bool merges;
};

TEST_F(OpenGridTest, OnlyTheSameLevelEntryBelowItsLastLevelMerges) {
  const SameCase cases[] = {
      {"same coins", StorageItemType::Coins, 2, StorageItemType::Coins, 2, true},
      {"same basic chest", StorageItemType::BasicChest, 1, StorageItemType::BasicChest, 1, true},
      {"same picture chest", StorageItemType::PictureChest, 4, StorageItemType::PictureChest, 4, true},
      {"level 0 reads as 1", StorageItemType::Coins, 0, StorageItemType::Coins, 1, true},
      {"same level, other family", StorageItemType::Coins, 1, StorageItemType::BasicChest, 1, false},
      {"basic and picture chest", StorageItemType::BasicChest, 1, StorageItemType::PictureChest, 1, false},
      {"same family, other level", StorageItemType::Coins, 2, StorageItemType::Coins, 3, false},
      {"both at the last coin level", StorageItemType::Coins, 7, StorageItemType::Coins, 7, false},
      {"both at the last picture level", StorageItemType::PictureChest, 5, StorageItemType::PictureChest, 5, false},
  };
  for (const SameCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rebuilds the save and starts again, so no item of the previous case is left on the
    // grid.
    StartOpen();
    Place(c.draggedType, c.draggedLevel, 0);
    Place(c.targetType, c.targetLevel, 1);
    Start();
    const StorageItemStatePtr dragged = At(0), target = At(1);
    // The level rule is separate from the merge rule: two coins of level 7 are the same item but
    // cannot merge. For the level 0 case the maximum turns 0 into 1, which equals the target's
    // level.
    EXPECT_EQ(IsSameItem(*dragged, *target), c.draggedType == c.targetType &&
                                                 std::max(c.draggedLevel, 1) == c.targetLevel);

    const DropResult result = DropItem(Storage(), 0, 1);

    if (c.merges) {
      EXPECT_EQ(result.outcome, DropOutcome::Merged);
      EXPECT_EQ(At(1), target);
      EXPECT_EQ(target->CurrentLevel(), c.targetLevel + 1);
      EXPECT_EQ(At(0), nullptr);
      EXPECT_EQ(Storage().ItemSaves().size(), 1u);
    } else {
      EXPECT_EQ(result.outcome, DropOutcome::Swapped);
      EXPECT_EQ(At(1), dragged);
      EXPECT_EQ(At(0), target) << "the source is as near as cell 2 and has the lower index";
      EXPECT_EQ(result.displacedTo, 0);
      EXPECT_EQ(target->CurrentLevel(), c.targetLevel);
      EXPECT_EQ(dragged->GetSave().gridPosition, 1);
      EXPECT_EQ(target->GetSave().gridPosition, 0);
    }
  }
}

TEST_F(OpenGridTest, ASwappedItemGoesToTheEmptyCellNearestTheTarget) {
  StartOpen();
  Place(StorageItemType::BasicChest, 1, 0);  // dragged from a corner
  Place(StorageItemType::Coins, 1, 12);      // target in the centre
  // Fills 21 cells so that 17, 8 and the dragged item's own cell are the only places left for the
  // displaced coin.
  for (int cell = 0; cell < 25; ++cell)
    if (cell != 0 && cell != 12 && cell != 17 && cell != 8) Place(StorageItemType::Coins, 7, cell);
  Start();
  const StorageItemStatePtr dragged = At(0), displaced = At(12);

  const DropResult result = DropItem(Storage(), 0, 12);

  // Cell 17 is right below the target; cell 8 is diagonal; the source is two cells away.
  EXPECT_EQ(result.outcome, DropOutcome::Swapped);
  // Distance decides before index. By index alone cell 0 or 8 would have been chosen.
  EXPECT_EQ(result.displacedTo, 17);
  EXPECT_EQ(At(12), dragged);
  EXPECT_EQ(At(17), displaced);
  EXPECT_EQ(At(0), nullptr);
  EXPECT_EQ(displaced->GetSave().gridPosition, 17);
  EXPECT_EQ(Storage().ItemSaves().size(), 23u) << "both records kept";
}

TEST_F(OpenGridTest, AnEmptyTargetTakesTheItem) {
  StartOpen();
  Place(StorageItemType::Coins, 3, 4);
  Start();
  const StorageItemStatePtr item = At(4);
  EXPECT_EQ(DropItem(Storage(), 4, 20).outcome, DropOutcome::Moved);
  EXPECT_EQ(At(20), item);
  EXPECT_EQ(At(4), nullptr);
  EXPECT_EQ(save.written.storageItemStates.at(0).gridPosition, 20);
}

TEST_F(StorageTest, DropsTheRulesRefuseChangeNothingAndSaveNothing) {
  Start();
  Add(world.Coins(), 4);  // cell 12: coin_4, like the corners and cell 17
  // Cell 17 is half open and holds an equal coin_4, so without this lock the drop would merge.
  Storage().SetLockedCells({17});
  struct Refused {
    const char* name;
    int source, target;
  };
  const Refused cases[] = {
      {"on its own cell", 12, 12},
      {"on a locked cell holding an equal item", 12, 0},
      {"on a half-open cell the tutorial locked", 12, 17},
      {"a different item on a half-open cell", 12, 13},
      {"from a half-open cell", 11, 12},
      {"from a locked cell", 0, 12},
      {"outside the grid", 12, 25},
  };
  // These are copies, so each comparison is made with the grid as it was before the first case.
  // All cases share one grid, because none of them may change it.
  const auto before = Storage().ItemsInStorage();
  const auto cellsBefore = Storage().CellsState();
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.name);
    save.saves = 0;
    EXPECT_EQ(DropItem(Storage(), c.source, c.target).outcome, DropOutcome::Returned);
    EXPECT_EQ(save.saves, 0);
    EXPECT_EQ(Storage().ItemsInStorage(), before);
    EXPECT_EQ(Storage().CellsState(), cellsBefore);
  }
}

TEST_F(StorageTest, TutorialLocksAreKeptApartFromTheSave) {
  Start();
  EXPECT_FALSE(Storage().IsCellLockedForTutorial(12));
  Storage().SetLockedCells({12, 7});
  EXPECT_TRUE(Storage().IsCellLockedForTutorial(12));
  EXPECT_TRUE(Storage().IsCellLockedForTutorial(7));
  EXPECT_FALSE(Storage().IsCellLockedForTutorial(11));
  Storage().SetLockedCells({11});
  EXPECT_FALSE(Storage().IsCellLockedForTutorial(12)) << "the list is replaced";
  EXPECT_TRUE(Storage().IsCellLockedForTutorial(11));
  Storage().UnlockCells();
  EXPECT_FALSE(Storage().IsCellLockedForTutorial(11));
  // The locks live in memory alone: setting, replacing and clearing them leaves the save
  // untouched.
  EXPECT_EQ(save.saves, 0);
}

}  // namespace
}  // namespace game::storage_test
