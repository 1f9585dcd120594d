// Picture chests turned into basic chests when their picture is finished, and a save whose records
// cannot all be rebuilt.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/storage/ChestStorageItemState.h"
#include "game/storage/StorageEventArgs.h"
#include "game/storage/StorageFixture.h"

namespace game::storage_test {
namespace {

using Lock = StorageGridCellLockLevel;

// Checks how stored records become live items and how those items are changed and written back.
// Each test first edits the fixture's save in memory, and where needed the remote values, then
// calls Start, which builds the storage from them. Results are read from the live items, the copy
// last written, the number of saves, the analytics events and the captured log. The transfer tests
// share a small open grid of picture chests, while the loading tests work on the fixture's own
// full grid with a few records altered.
class StorageTransferTest : public StorageTest {
 protected:
  // An open grid holding the given picture chest levels from cell 0 on, then one coins item.
  void StartWithPictureChests(std::initializer_list<int> levels) {
    save.save.storageItemStates.clear();
    for (auto& cell : save.save.storageCellStates) cell.lockLevel = Lock::unlocked;
    int cell = 0;
    for (int level : levels) {
      StorageItemSave record;
      record.type = StorageItemType::PictureChest;
      record.level = level;
      record.gridPosition = cell++;
      // Keeps the load from registering these chests as unlocked levels.
      record.ignoreFromPossession = true;
      save.save.storageItemStates.push_back(record);
    }
    StorageItemSave coins;
    coins.type = StorageItemType::Coins;
    coins.level = 3;
    // The counter has moved past the last chest: five levels fill cells 0 to 4 and put the coins
    // in cell 5, while an empty list puts them in cell 0.
    coins.gridPosition = cell;
    save.save.storageItemStates.push_back(coins);
    Start();
  }
};

TEST_F(StorageTransferTest, EveryPictureChestBecomesTheMappedBasicChest) {
  StartWithPictureChests({1, 2, 3, 4, 5});
  // Held across the transfer to prove later that the same object was changed in place, not
  // replaced, so pointers kept elsewhere stay valid.
  const StorageItemStatePtr zc4 = At(3);
  ASSERT_EQ(zc4->CurrentLevelData()->RemoteDataChestId(), "chest_ZC4");
  std::vector<std::string> unlocked;
  Storage().OnNewItemUnlocked().AddTyped<OnNewItemUnlockedEventArgs>(
      [&](const void*, const OnNewItemUnlockedEventArgs& args) { unlocked.push_back(args.itemId); });
  int changes = 0;
  Storage().OnItemChange().Add([&](const void*, const EventArgs&) { ++changes; });

  Storage().TransferPictureChestsToBasic();

  for (int cell = 0; cell < 5; ++cell) {
    const StorageItemStatePtr& item = At(cell);
    EXPECT_EQ(item->Type(), StorageItemType::BasicChest) << cell;
    // Cell n started with level n + 1 and ends two levels higher: cell 3 goes from level 4 to 6
    // and remembers 4 as its previous level.
    EXPECT_EQ(item->CurrentLevel(), cell + 3) << "levels 1…5 become 3…7";
    EXPECT_EQ(item->GetSave().prevLevel, cell + 1);
    EXPECT_TRUE(item->GetSave().needShowSwapAnimation);
    EXPECT_TRUE(item->GetSave().ignoreFromPossession);
    EXPECT_EQ(item->GetSave().gridPosition, cell);
  }
  EXPECT_EQ(At(3), zc4) << "the item keeps its state object";
  EXPECT_EQ(zc4->CurrentLevelData()->RemoteDataChestId(), "chest_BC6");
  EXPECT_EQ(At(5)->Type(), StorageItemType::Coins);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"basic_chest_3", "basic_chest_4", "basic_chest_5", "basic_chest_6",
                                                "basic_chest_7"}));
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(save.saves, 6) << "one save per swap and one at the end";
  // Index 3 is the chest of cell 3, read from the written copy to show that the swap data reaches
  // the save as well as the live item.
  const StorageItemSave& written = save.written.storageItemStates.at(3);
  EXPECT_EQ(written.type, StorageItemType::BasicChest);
  EXPECT_EQ(written.level, 6);
  EXPECT_EQ(written.prevLevel, 4);
  EXPECT_TRUE(written.needShowSwapAnimation);

  const auto events = Events("treasury_action");
  ASSERT_EQ(events.size(), 5u);
  // A transfer is reported under the same action type as a merge. Events come in cell order, so
  // index 3 is again the chest of cell 3.
  EXPECT_EQ(Param<std::string>(events[3], "action_type"), "merge");
  EXPECT_EQ(Param<std::string>(events[3], "outcome_item_id"), "basic_chest_6");
  EXPECT_EQ(Param<std::string>(events[3], "outcome_item_type"), "BasicChest");
  // Five chests and one coins item.
  EXPECT_EQ(Param<std::int64_t>(events[3], "grid_occupied_start"), 6);
  EXPECT_EQ(Param<std::int64_t>(events[3], "grid_occupied_end"), 6) << "a transfer removes nothing";
}

TEST_F(StorageTransferTest, AGridWithoutPictureChestsIsNotSaved) {
  StartWithPictureChests({});
  Storage().TransferPictureChestsToBasic();
  // The closing save is skipped too when nothing was swapped. Loading does not save either, so the
  // counts in these tests come from the transfer alone.
  EXPECT_EQ(save.saves, 0);
  EXPECT_TRUE(Events("treasury_action").empty());
}

TEST_F(StorageTransferTest, AnUnmappedChestTakesTheMapsFirstBasicChest) {
  // Only the level 2 chest has an entry, so the level 1 chest has to fall back to chest_BC5.
  world.configService.SetServerValue("storage_chest_transfer", R"({"PictureIdToBasicId": {"chest_ZC2": "chest_BC5"}})");
  StartWithPictureChests({1, 2});
  Storage().TransferPictureChestsToBasic();
  EXPECT_EQ(At(0)->CurrentLevelData()->Id(), "basic_chest_5");
  EXPECT_EQ(At(1)->CurrentLevelData()->Id(), "basic_chest_5");
}

TEST_F(StorageTransferTest, ATargetNamingNoBasicChestLevelLeavesThatChestAlone) {
  world.configService.SetServerValue(
      "storage_chest_transfer", R"({"PictureIdToBasicId": {"chest_ZC1": "chest_BC9", "chest_ZC2": "chest_BC4"}})");
  // The chest that can be converted stands between two that cannot, which shows that a bad target
  // does not stop the loop.
  StartWithPictureChests({1, 2, 1});
  engine::ScopedLogCapture log;

  Storage().TransferPictureChestsToBasic();

  EXPECT_EQ(At(0)->Type(), StorageItemType::PictureChest);
  EXPECT_EQ(At(0)->CurrentLevel(), 1);
  EXPECT_FALSE(At(0)->GetSave().needShowSwapAnimation);
  EXPECT_EQ(At(1)->CurrentLevelData()->Id(), "basic_chest_4");
  EXPECT_EQ(At(2)->Type(), StorageItemType::PictureChest);
  // One error for each of the two level 1 chests.
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "chest_BC9"), 2);
  EXPECT_EQ(save.written.storageItemStates.size(), 4u) << "nothing is lost";
  // One for the single swap and one at the end.
  EXPECT_EQ(save.saves, 2);
}

// ---- Loading -----------------------------------------------------------------------------------

// Records another content wrote (a level, a type or a cell this one lacks) are kept in the save
// untouched, so they come back with that content; a record naming a cell already taken is
// corrupt and left out.
TEST_F(StorageTest, RecordsThatCannotBeRebuiltAreKeptAsideAndTheRestLoads) {
  auto& records = save.save.storageItemStates;
  StorageItemSave beyondLastLevel = records[0];  // coins, level 4
  beyondLastLevel.level = 8;
  // Cell 12 is the grid's only free cell, and the record of unknown type below claims it as well.
  beyondLastLevel.gridPosition = 12;
  StorageItemSave outside = records[0];
  // The first index past a grid of 25 cells, which run from 0 to 24.
  outside.gridPosition = 25;
  StorageItemSave taken = records[0];
  taken.gridPosition = 7;
  StorageItemSave unknownType = records[0];
  unknownType.type = static_cast<StorageItemType>(7);
  unknownType.gridPosition = 12;
  // Placed among the good records to show that loading goes on after a bad one. The copies of the
  // first record were all made before this, as inserting may move the list's storage.
  records.insert(records.begin() + 3, beyondLastLevel);
  records.push_back(outside);
  records.push_back(taken);
  records.push_back(unknownType);
  engine::ScopedLogCapture log;

  Start();

  EXPECT_EQ(log->Count(engine::LogLevel::Error, "the item is left out"), 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "kept aside"), 2);
  EXPECT_EQ(log->Count(engine::LogLevel::Info, "beyond this grid; it is kept aside"), 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "has no level 8"), 1);
  EXPECT_EQ(Storage().ItemSaves().size(), 24u);
  EXPECT_EQ(At(12), nullptr);
  EXPECT_EQ(At(7)->CurrentLevelData()->Id(), "coin_2") << "the first record of a cell wins";
  // Of 28 records, 24 became items and 3 are kept; only the one for the taken cell 7 is dropped.
  ASSERT_EQ(save.save.storageItemStates.size(), 27u) << "the live items, then the kept records";
  EXPECT_EQ(save.save.storageItemStates[24], beyondLastLevel);
  EXPECT_EQ(save.save.storageItemStates[25], outside);
  EXPECT_EQ(save.save.storageItemStates[26], unknownType);

  // An item arriving in the cell of kept records takes it: those records give way.
  Add(world.Coins(), 1);
  ASSERT_NE(At(12), nullptr);
  Storage().Save();
  // 25 live items and the record for cell 25. Both records that claimed cell 12 are gone, with a
  // warning for each.
  ASSERT_EQ(save.save.storageItemStates.size(), 26u);
  EXPECT_EQ(save.save.storageItemStates[25], outside);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "gives way"), 2);
}

TEST_F(StorageTest, ASaveWithoutCellStatesStartsWithLockedCells) {
  save.save.storageCellStates.resize(10);
  // Capturing starts before Start because the message counted below is logged during loading.
  engine::ScopedLogCapture log;
  Start();
  EXPECT_EQ(Storage().CellsState().size(), 25u);
  EXPECT_EQ(Storage().CellsState()[24].lockLevel, Lock::locked);
  EXPECT_EQ(&Storage().CellsState(), &save.save.storageCellStates) << "the save's own list";
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[StorageManager] "), 1);
}

TEST_F(StorageTest, ItemsIgnoredFromPossessionRegisterNothingOnLoad) {
  save.save.storageItemStates[0].ignoreFromPossession = false;  // a coin_4 from a spin
  save.save.storageItemStates[1].ignoreFromPossession = false;  // a picture chest
  // Already lists the coin's level, so the load must not add it twice; only the picture chest's
  // level is appended.
  save.save.unlockedElements = {"coin_4"};
  Start();
  const std::string picture = PictureChests().Levels().front()->Id();
  EXPECT_EQ(Storage().UnlockedItemLevelsIds(), (std::vector<std::string>{"coin_4", picture}));
  EXPECT_EQ(Storage().GetPossessChestsInStorage(), (std::vector<StorageItemStatePtr>{At(1)}))
      << "possessed whatever its cell's lock level";
  // The chest just found as possessed is absent here, so the two queries are not interchangeable.
  EXPECT_TRUE(Storage().GetAllChests().empty());
}

}  // namespace
}  // namespace game::storage_test
