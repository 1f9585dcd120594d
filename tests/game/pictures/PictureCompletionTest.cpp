// Finishing a whole picture on the booted game: every part pays, the picture chests of the
// first-play grid become the basic chests the transfer document names, the next picture becomes
// current, and the save file says so.
#include <gtest/gtest.h>

#include "game/boot/BootFixture.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/storage/IStorageItemState.h"
#include "support/game/SaveOnDisk.h"

namespace game {
namespace {

constexpr int kPartReward = 250;

TEST(PictureCompletionTest, FinishingThePictureTurnsItsChestsIntoBasicChestsAndOpensTheNext) {
  testing_support::ManualLoop loop;
  testing_support::TempDir data;
  testing::Launch launch(loop, data.Path());
  engine::Task<> boot = launch.boot->Boot({});
  loop.Advance(2000);
  ASSERT_TRUE(boot.IsCompletedSuccessfully());
  ManagerHandler& m = *ManagerHandler::Instance();
  IPictureCollectionManager& collection = *m.PictureCollectionManager();
  IPictureState* first = collection.CurrentPicture();
  ASSERT_EQ(first, collection.PicturesStates()[0].get());

  // The first-play grid's picture chests (level 1, "chest_ZC1") are the first picture's.
  std::vector<int> pictureChestCells;
  const auto& items = m.StorageManager()->ItemsInStorage();
  for (int cell = 0; cell < static_cast<int>(items.size()); ++cell)
    if (items[cell] && items[cell]->Type() == StorageItemType::PictureChest) pictureChestCells.push_back(cell);
  ASSERT_FALSE(pictureChestCells.empty());
  const int coins = m.CurrencyManager()->BasicCurrency();

  const std::size_t partCount = first->Parts().size();
  int finished = 0;
  collection.OnPicturePartRevealed().Add([&](const void*, const EventArgs&) {
    ++finished;
    // Until the picture's last part is paid, its chests stay picture chests.
    EXPECT_EQ(items[pictureChestCells[0]]->Type(), StorageItemType::PictureChest);
  });
  for (std::size_t part = 0; part < partCount; ++part) {
    const int size = static_cast<int>(collection.CurrentPart()->Data()->GridData()->GridPieces().size());
    for (int position = 0; position < size; ++position)
      ASSERT_TRUE(m.JigsawPuzzleManager()->TryRevealPuzzleAtPosition(position));
  }

  EXPECT_EQ(finished, static_cast<int>(partCount));
  EXPECT_EQ(m.CurrencyManager()->BasicCurrency(), coins + static_cast<int>(partCount) * kPartReward);
  EXPECT_TRUE(first->IsRevealed());
  IPictureState* second = collection.PicturesStates()[1].get();
  EXPECT_EQ(collection.CurrentPicture(), second);
  EXPECT_EQ(collection.CurrentPart(), second->Parts()[0]);
  for (int cell : pictureChestCells) {
    ASSERT_NE(items[cell], nullptr);
    EXPECT_EQ(items[cell]->Type(), StorageItemType::BasicChest);
    EXPECT_EQ(items[cell]->CurrentLevelData()->RemoteDataChestId(), "chest_BC3");
  }

  const GameSave file = testing_support::SaveOnDisk(data.Path());
  for (const auto& record : file.storageItemStates) {
    EXPECT_NE(record.type, StorageItemType::PictureChest);
    if (std::find(pictureChestCells.begin(), pictureChestCells.end(), record.gridPosition) != pictureChestCells.end()) {
      EXPECT_EQ(record.level, 3);
      EXPECT_EQ(record.prevLevel, 1);
      EXPECT_TRUE(record.needShowSwapAnimation);
    }
  }
  ASSERT_GE(file.pictureStates.size(), 2u);
  for (const auto& part : file.pictureStates[0].partsStates) EXPECT_TRUE(part.isRevealed);
  EXPECT_TRUE(file.pictureStates[1].partsStates[0].isUnlock);
}

}  // namespace
}  // namespace game
