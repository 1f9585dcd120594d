// The player's choices on the first-play grid, after one item from the reels lands in the open
// centre cell (12). The half-open cells around it hold coins of levels 2 (cell 7), 3 (11), 1 (13)
// and 4 (17); every other first-play item is locked away.
#include <gtest/gtest.h>

#include "game/boot/BootFixture.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPicturePartState.h"
#include "game/save/GameSave.h"
#include "game/simulation/HeadlessGame.h"
#include "game/simulation/PlayerPolicy.h"

namespace game::simulation {
namespace {

struct Case {
  StorageItemType type;
  int level;
  std::optional<MergeMove> merge;
  bool cash;
  bool fillsPart;
};

const IStorageItemData* Family(ManagerHandler& m, StorageItemType type) {
  for (const IStorageItemData* family : m.DataManager()->StorageData().BasicStorageItems())
    if (family->GetType() == type) return family;
  return nullptr;
}

TEST(PlayerPolicyTest, ChoosesMergesIntoHalfOpenCellsCoinsWorthSomethingAndChestsThatFillThePart) {
  const std::vector<Case> cases = {
      {StorageItemType::Coins, 2, MergeMove{12, 7}, false, false},
      {StorageItemType::Coins, 1, MergeMove{12, 13}, false, false},
      {StorageItemType::Coins, 3, MergeMove{12, 11}, true, false},
      {StorageItemType::Coins, 4, MergeMove{12, 17}, true, false},
      {StorageItemType::Coins, 5, std::nullopt, true, false},
      {StorageItemType::BasicChest, 1, std::nullopt, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " level " + std::to_string(c.level));
    testing_support::TempDir data;
    HeadlessGame game(game::testing::ShippedContent(), {}, data.Path() / "player");
    ASSERT_TRUE(game.Boot());
    ManagerHandler& m = game.Managers();
    StorageItemSave record;
    record.type = c.type;
    record.level = c.level;
    m.StorageManager()->TryAddNewItemToStorage(Family(m, c.type), record, 0);
    ASSERT_NE(m.StorageManager()->ItemsInStorage()[12], nullptr);

    EXPECT_EQ(FindMerge(*m.StorageManager()), c.merge);
    EXPECT_EQ(CoinsWorthCashing(*m.StorageManager()) != nullptr, c.cash);
    const StorageItemStatePtr chest =
        ChestThatFillsPart(*m.StorageManager(), *m.MissionManager(), *m.PictureCollectionManager()->CurrentPart());
    EXPECT_EQ(chest != nullptr, c.fillsPart);
    if (chest) {
      EXPECT_EQ(chest, m.StorageManager()->ItemsInStorage()[12]);
    }
    // The first-play chests are not the player's own: none can be opened before one arrives.
    EXPECT_EQ(AnyChestToOpen(*m.StorageManager()) != nullptr, c.type == StorageItemType::BasicChest);
  }
}

}  // namespace
}  // namespace game::simulation
