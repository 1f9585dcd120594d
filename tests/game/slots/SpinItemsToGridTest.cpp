// Handing a spin's storage items to the grid, reel by reel.
#include <gtest/gtest.h>

#include "game/core/StorageEnums.h"
#include "game/slots/SlotFixture.h"
#include "game/slots/SpinItemsToGrid.h"

namespace game::slots_test {
namespace {

// Checks that handing a spin's result to the grid passes on its storage items, each with its reel
// index as tray number, and returns how many there were. The first test builds the result by hand;
// the second takes it from a spin with a configured result. Both read the calls back from the
// storage double's log.
TEST_F(SlotTest, StorageItemsGoToTheGridWithTheirReelAsTrayNumber) {
  Start();
  const IStorageItemData* coins = data->StorageData().BasicStorageItems().at(0);
  const IStorageItemData& chests = Picture(0).Chests();
  SlotResult result({std::make_shared<SlotStorageItem>(&chests, 3), std::make_shared<SlotSignItem>("sign"),
                     std::make_shared<SlotStorageItem>(coins, 2)},
                    JackpotType::None, false);

  EXPECT_EQ(AddSpinItemsToGrid(result, storage), 2);
  ASSERT_EQ(storage.adds.size(), 2u);
  EXPECT_EQ(storage.adds[0].family, &chests);
  EXPECT_EQ(storage.adds[0].trayNumber, 0);
  EXPECT_EQ(storage.adds[0].save.type, StorageItemType::PictureChest);
  EXPECT_EQ(storage.adds[0].save.level, 3);
  EXPECT_EQ(storage.adds[1].family, coins);
  // The sign on reel 1 is skipped, yet the coins keep tray 2: the number is the reel's index, not
  // a running count.
  EXPECT_EQ(storage.adds[1].trayNumber, 2);
  EXPECT_EQ(storage.adds[1].save.type, StorageItemType::Coins);
  EXPECT_EQ(storage.adds[1].save.level, 2);
  EXPECT_FALSE(storage.adds[1].save.ignoreFromPossession);
}

TEST_F(SlotTest, ASpinHandsEveryDrawnItemToTheGrid) {
  Start({{"slot_results", OneResult("[1, 0, 1]", true, false)}});
  const SlotResultPtr result = Spin();
  EXPECT_EQ(AddSpinItemsToGrid(*result, storage), 2);
  ASSERT_EQ(storage.adds.size(), 2u);
  EXPECT_EQ(storage.adds[0].save, storage.adds[1].save);  // ItemSame: equal items on two cells
  EXPECT_NE(storage.adds[0].trayNumber, storage.adds[1].trayNumber);
}

}  // namespace
}  // namespace game::slots_test
