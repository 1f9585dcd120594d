// The item states on their own: levels from the record, level-ups, chest swaps, chest odds and
// coins values from the built-in documents.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/storage/ChestStorageItemState.h"
#include "game/storage/CoinsStorageItemState.h"
#include "game/storage/StorageEventArgs.h"
#include "game/storage/StorageFixture.h"

namespace game::storage_test {
namespace {

// Exercises coin and chest states directly, without a grid around them. Each state is built on a
// record the test can inspect, and the states share one in-memory save that counts writes. Watch
// turns a state's events into text lines holding the save count, which is how the tests prove that
// a change is saved before it is announced. Watch has to be attached before the action under test,
// and counters or logs are cleared when earlier steps have already used them.
class StorageItemStateTest : public ::testing::Test {
 protected:
  StorageItemStateTest() {
    world.Load();
    registry = std::make_unique<ManagerHandler>(&world.data, nullptr, nullptr, nullptr, &world.currency, nullptr,
                                                &world.services, &save, nullptr, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr);
  }

  // The default cell is 3, which is why the expected level-up lines end in 3 whatever the level.
  static std::shared_ptr<StorageItemSave> Record(StorageItemType type, int level, int cell = 3) {
    auto record = std::make_shared<StorageItemSave>();
    record->type = type;
    record->level = level;
    record->gridPosition = cell;
    return record;
  }
  std::shared_ptr<CoinsStorageItemState> Coins(int level) {
    return std::make_shared<CoinsStorageItemState>(&world.Coins(), Record(StorageItemType::Coins, level), &save);
  }
  std::shared_ptr<ChestStorageItemState> Chest(const IStorageItemData& family, int level) {
    return std::make_shared<ChestStorageItemState>(&family, Record(family.GetType(), level), &save,
                                                   &world.remoteConfig);
  }
  const IStorageItemData& PictureChests() const { return world.data.PicturesData().front()->Chests(); }

  // Records the events of a state, with the number of saves made before each.
  void Watch(IStorageItemState& state) {
    state.OnStateUpdate().AddTyped<OnStateUpdateArgs>([this](const void* sender, const OnStateUpdateArgs& args) {
      senders.push_back(sender);
      log.push_back("update " + args.itemId + " after " + std::to_string(save.saves) + " saves");
    });
    state.OnItemLevelUp().AddTyped<OnItemLevelUpArgs>([this](const void* sender, const OnItemLevelUpArgs& args) {
      senders.push_back(sender);
      log.push_back("levelup " + args.itemId + " " + args.levelSprite + " " + std::to_string(args.gridPosition));
    });
  }

  StorageWorld world;
  testing::MemorySaveManager save;
  // CoinsValue depends on this registry. It is declared after world and save so that it is
  // destroyed before the objects it points to.
  std::unique_ptr<ManagerHandler> registry;
  std::vector<std::string> log;
  std::vector<const void*> senders;
};

// A stored 0 is read as level 1 without rewriting the record, so the first level-up stores 2 and
// not 1.
TEST_F(StorageItemStateTest, AStoredLevelZeroIsLevelOneUntilTheFirstChange) {
  auto coins = Coins(0);
  EXPECT_EQ(coins->CurrentLevel(), 1);
  EXPECT_EQ(coins->CurrentLevelData()->Id(), "coin_1");
  EXPECT_EQ(coins->GetSave().level, 0);
  EXPECT_FALSE(coins->IsChest());
  EXPECT_EQ(coins->FamilyName(), world.Coins().FamilyName());
  ASSERT_TRUE(coins->TryLevelUp());
  EXPECT_EQ(coins->GetSave().level, 2);
}

TEST_F(StorageItemStateTest, LevellingUpSavesThenAnnouncesAndClearsTheFirstPlayFlag) {
  auto coins = Coins(2);
  coins->GetSave().ignoreFromPossession = true;
  Watch(*coins);

  ASSERT_TRUE(coins->TryLevelUp());

  EXPECT_EQ(save.saves, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"update coin_3 after 1 saves", "levelup coin_3 art/items/coin_3.svg 3"}));
  // One sender for each of the two events. The cast matters because, once untyped, a pointer to
  // the interface and one to the whole object may differ.
  EXPECT_EQ(senders, (std::vector<const void*>(2, static_cast<const IStorageItemState*>(coins.get()))));
  EXPECT_EQ(coins->CurrentLevel(), 3);
  EXPECT_EQ(coins->GetSave().level, 3);
  EXPECT_FALSE(coins->GetSave().ignoreFromPossession);
}

TEST_F(StorageItemStateTest, TheLastLevelRefusesToLevelUpAndChangesNothing) {
  const int last = static_cast<int>(world.Coins().Levels().size());
  ASSERT_EQ(last, 7);
  auto coins = Coins(last);
  // Set beforehand because a successful level-up clears it; finding it still true shows that the
  // refusal left the record alone.
  coins->GetSave().ignoreFromPossession = true;
  Watch(*coins);
  EXPECT_TRUE(coins->IsLastLevel());
  EXPECT_FALSE(Coins(last - 1)->IsLastLevel());

  EXPECT_FALSE(coins->TryLevelUp());

  EXPECT_EQ(save.saves, 0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(coins->CurrentLevel(), last);
  EXPECT_TRUE(coins->GetSave().ignoreFromPossession);
}

// Level 9 lies past the seven coin levels. It has no data yet counts as the last level, so code
// that reads the level data needs a null check even when IsLastLevel is true.
TEST_F(StorageItemStateTest, ALevelOutsideTheFamilyHasNoLevelData) {
  auto coins = Coins(9);
  EXPECT_EQ(coins->CurrentLevelData(), nullptr);
  EXPECT_TRUE(coins->IsLastLevel());
  EXPECT_FALSE(coins->TryLevelUp());
}

// The state starts its own swap flag and previous level at false and 0, and building it does not
// clear the flag in the record.
TEST_F(StorageItemStateTest, AChestStartsWithoutAPendingSwapWhateverItsRecordSays) {
  auto record = Record(StorageItemType::PictureChest, 2);
  record->needShowSwapAnimation = true;
  record->prevLevel = 5;
  ChestStorageItemState chest(&PictureChests(), record, &save, &world.remoteConfig);
  EXPECT_FALSE(chest.NeedShowSwapAnimation());
  EXPECT_EQ(chest.PrevLevel(), 0);
  EXPECT_TRUE(record->needShowSwapAnimation) << "the record keeps it for the grid view";
  EXPECT_TRUE(chest.IsChest());
}

TEST_F(StorageItemStateTest, SwappingAPictureChestForABasicChestRewritesTheRecordAndAnnounces) {
  auto chest = Chest(PictureChests(), 4);
  chest->GetSave().ignoreFromPossession = true;
  Watch(*chest);

  // Changes family and level within the same state object: 4 becomes the previous level, 6 the
  // current one, and PrevData still points to the picture family.
  chest->SwapChests(&world.BasicChests(), 6);

  const StorageItemSave& record = chest->GetSave();
  EXPECT_EQ(record.type, StorageItemType::BasicChest);
  EXPECT_EQ(record.level, 6);
  EXPECT_EQ(record.prevLevel, 4);
  EXPECT_TRUE(record.needShowSwapAnimation);
  EXPECT_TRUE(record.ignoreFromPossession) << "a swap is not a level-up";
  EXPECT_EQ(chest->Type(), StorageItemType::BasicChest);
  EXPECT_EQ(chest->PrevData(), &PictureChests());
  EXPECT_EQ(save.saves, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"update basic_chest_6 after 1 saves",
                                           "levelup basic_chest_6 art/items/basic_chest_6.svg 3"}));

  // A swap to a lower level is announced as well.
  auto high = Chest(PictureChests(), 5);
  log.clear();
  Watch(*high);
  high->SwapChests(&world.BasicChests(), 2);
  EXPECT_EQ(log.back(), "levelup basic_chest_2 art/items/basic_chest_2.svg 3");
}

TEST_F(StorageItemStateTest, AShownSwapClearsTheFlagAndThePreviousLevelInTheRecord) {
  auto chest = Chest(PictureChests(), 3);
  chest->SwapChests(&world.BasicChests(), 5);
  Watch(*chest);
  // The swap has already saved once, so the counter is reset to show only the save made by
  // SwapAnimationShowed.
  save.saves = 0;

  chest->SwapAnimationShowed();

  EXPECT_FALSE(chest->GetSave().needShowSwapAnimation);
  EXPECT_EQ(chest->GetSave().prevLevel, 3) << "the previous level stays until the next start";
  EXPECT_EQ(save.saves, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"update basic_chest_5 after 1 saves"}));

  // After a restart the state starts with prevLevel 0 and writes it with the cleared flag.
  auto record = std::make_shared<StorageItemSave>(chest->GetSave());
  // The copied record has its flag already cleared, so it is raised again to stand for a swap not
  // yet shown. Its prevLevel is still 3, which makes the later 0 a visible change.
  record->needShowSwapAnimation = true;
  ChestStorageItemState reloaded(&world.BasicChests(), record, &save, &world.remoteConfig);
  reloaded.SwapAnimationShowed();
  EXPECT_FALSE(record->needShowSwapAnimation);
  EXPECT_EQ(record->prevLevel, 0);
}

TEST_F(StorageItemStateTest, AChestFindsItsOddsByItsLevelsChestId) {
  auto basic = Chest(world.BasicChests(), 1);
  // The type needs its namespace here because the fixture's Chest method hides the name.
  const game::Chest* odds = basic->CurrentLevelRemoteData();
  ASSERT_NE(odds, nullptr);
  EXPECT_EQ(odds, world.remoteConfig.Chests().Chests().Find("chest_BC1"));
  EXPECT_GT(odds->PiecesAmount(), 0);
  EXPECT_EQ(Chest(PictureChests(), 5)->CurrentLevelRemoteData(), world.remoteConfig.Chests().Chests().Find("chest_ZC5"));

  // Starts after the successful lookups, so the count covers only the failed one for level 12.
  engine::ScopedLogCapture capture;
  EXPECT_EQ(Chest(world.BasicChests(), 12)->CurrentLevelRemoteData(), nullptr);
  EXPECT_EQ(capture->Count(engine::LogLevel::Error, "[StorageItemState] "), 1);
}

TEST_F(StorageItemStateTest, CoinsAreWorthTheCoinsDocumentsValueOfTheirLevel) {
  const int expected[] = {0, 0, 1, 3, 8, 20, 50};
  // The table is indexed by level - 1: level 4 is worth 3 coins, and levels 1 and 2 are worth
  // none.
  for (int level = 1; level <= 7; ++level) EXPECT_EQ(Coins(level)->CoinsValue(), expected[level - 1]) << level;

  registry.reset();  // no registry, no document
  engine::ScopedLogCapture capture;
  // Level 7 was worth 50 above, so the 0 comes from the missing registry and not from the level.
  EXPECT_EQ(Coins(7)->CoinsValue(), 0);
}

}  // namespace
}  // namespace game::storage_test
