// A content update never costs progress. A save the game wrote under the three-picture content
// loads under the twelve-picture one as the same player, with the next picture open; a save the
// game wrote under the twelve pictures and loaded under the three keeps, untouched, everything the
// smaller content does not know, so it is all there again when the larger content comes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/boot/EarlierContent.h"
#include "game/config/BasicRemoteData.h"
#include "game/core/DataRecords.h"
#include "game/storage/IStorageItemState.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/CollectionScreenFixture.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/save/SaveManager.h"
#include "support/TempDir.h"

namespace game {
namespace {

using testing::AllRevealed;
using testing::Locked;
using testing::Playing;
using testing::Revealed;
using testing::ShellRun;

constexpr std::size_t kEarlierPictures = 3;

GameSave ReadSaveFile(const std::filesystem::path& dataFolder) {
  SaveManager reader(dataFolder);
  reader.Init(nullptr);
  reader.Load({}).Result();
  return reader.CurrentSave();
}

const PictureStateSave* Record(const GameSave& save, const std::string& id) {
  const auto found = std::find_if(save.pictureStates.begin(), save.pictureStates.end(),
                                  [&id](const PictureStateSave& record) { return record.pictureId == id; });
  return found == save.pictureStates.end() ? nullptr : &*found;
}

IPictureState* CurrentPicture() { return ManagerHandler::Instance()->PictureCollectionManager()->CurrentPicture(); }

// Reveals the current part's free positions through the board's manager, as pieces do, until
// `left` of them are still covered.
void RevealCurrentPart(ShellRun& run, int left = 0) {
  IJigsawPuzzleManager& jigsaw = *ManagerHandler::Instance()->JigsawPuzzleManager();
  IPicturePartState* part = jigsaw.CurrentPartState();
  ASSERT_NE(part, nullptr);
  const int size = static_cast<int>(part->Data()->GridData()->GridPieces().size());
  for (int position = 0; position < size && size - static_cast<int>(part->RevealedPositions().size()) > left;
       ++position)
    jigsaw.TryRevealPuzzleAtPosition(position);
  run.loop.Advance(100);
}

class ContentUpdateSaveTest : public ::testing::Test {
 protected:
  std::filesystem::path EarlierContent() { return testing::WriteContentWithFirstPictures(content.Path(), kEarlierPictures); }
  void WriteStart(const std::vector<std::pair<std::string, std::vector<PicturePartSave>>>& pictures,
                  const std::vector<StorageItemSave>& extraItems = {}) {
    chest_queue::WriteSave(data.Path(), {{0, 2}, {6, 5}}, [&](GameSave& record) {
      record.pictureStates.clear();
      for (const auto& [id, parts] : pictures) record.pictureStates.push_back({id, parts});
      for (const StorageItemSave& item : extraItems) record.storageItemStates.push_back(item);
    });
  }

  testing_support::TempDir data;
  testing_support::TempDir content;
};

TEST_F(ContentUpdateSaveTest, AThreePictureSaveLoadsOnTwelvePicturesAsTheSamePlayerWithLeoOpen) {
  // Under the earlier content the player finishes Cancer, the last picture there.
  WriteStart({{"taurus", AllRevealed()}, {"gemini", AllRevealed()},
              {"cancer", {Revealed(), Revealed(), Revealed(), Playing({0, 1, 2})}}});
  {
    ShellRun run(data.Path(), EarlierContent());
    ASSERT_TRUE(run.EnterGame());
    RevealCurrentPart(run);
    ASSERT_EQ(CurrentPicture(), nullptr) << "the earlier collection is complete";
  }
  const GameSave earlier = ReadSaveFile(data.Path());
  ASSERT_EQ(earlier.pictureStates.size(), kEarlierPictures);
  ASSERT_TRUE(earlier.pictureStates[2].partsStates[3].isRevealed);

  {
    ShellRun run(data.Path());
    ASSERT_TRUE(run.EnterGame());
    IPictureState* leo = CurrentPicture();
    ASSERT_NE(leo, nullptr);
    EXPECT_EQ(leo->Data()->Id(), "leo");
    EXPECT_EQ(ManagerHandler::Instance()->PictureCollectionManager()->CurrentPart(), leo->Parts()[0]);
    const auto& pictures = ManagerHandler::Instance()->PictureCollectionManager()->PicturesStates();
    for (std::size_t i = 0; i < kEarlierPictures; ++i) EXPECT_TRUE(pictures[i]->IsRevealed()) << i;
    EXPECT_EQ(ManagerHandler::Instance()->CurrencyManager()->BasicCurrency(), earlier.basicCurrency);
    EXPECT_EQ(run.Save().storageItemStates, earlier.storageItemStates);
    EXPECT_EQ(run.Save().unlockedElements, earlier.unlockedElements);
    RevealCurrentPart(run, 5);  // a few Leo pieces: the game saves
  }
  const GameSave later = ReadSaveFile(data.Path());
  for (std::size_t i = 0; i < kEarlierPictures; ++i) EXPECT_EQ(later.pictureStates[i], earlier.pictureStates[i]) << i;
  const PictureStateSave* leo = Record(later, "leo");
  ASSERT_NE(leo, nullptr);
  EXPECT_FALSE(leo->partsStates.at(0).revealedPositions.empty());
  EXPECT_EQ(later.gameCount, earlier.gameCount + 1);
}

TEST_F(ContentUpdateSaveTest, ATwelvePictureSaveKeepsWhatTheThreePicturesDoNotKnowAndComesBackWhole) {
  StorageItemSave leoChest;
  leoChest.type = StorageItemType::PictureChest;
  leoChest.level = 3;
  leoChest.gridPosition = 12;
  WriteStart({{"taurus", AllRevealed()}, {"gemini", AllRevealed()}, {"cancer", AllRevealed()},
              {"leo", {Playing({0, 4}), Locked(), Locked(), Locked()}}},
             {leoChest});
  {
    ShellRun run(data.Path());
    ASSERT_TRUE(run.EnterGame());
    ASSERT_EQ(CurrentPicture()->Data()->Id(), "leo");
    RevealCurrentPart(run, 10);
  }
  const GameSave later = ReadSaveFile(data.Path());
  const PictureStateSave* leo = Record(later, "leo");
  ASSERT_NE(leo, nullptr);
  ASSERT_GT(leo->partsStates.at(0).revealedPositions.size(), 2u);
  const auto leoChestSaved = std::find(later.storageItemStates.begin(), later.storageItemStates.end(), leoChest);
  ASSERT_NE(leoChestSaved, later.storageItemStates.end());

  // The earlier content: its collection is complete, and the game saves over the file.
  {
    ShellRun run(data.Path(), EarlierContent());
    ASSERT_TRUE(run.EnterGame());
    EXPECT_EQ(CurrentPicture(), nullptr);
    EXPECT_EQ(ManagerHandler::Instance()->PictureCollectionManager()->PicturesStates().size(), kEarlierPictures);
    ManagerHandler::Instance()->SaveManager()->Save();
  }
  const GameSave earlier = ReadSaveFile(data.Path());
  ASSERT_NE(Record(earlier, "leo"), nullptr) << "Leo's record is kept";
  EXPECT_EQ(*Record(earlier, "leo"), *leo);
  EXPECT_EQ(earlier.pictureStates.size(), later.pictureStates.size());
  EXPECT_NE(std::find(earlier.storageItemStates.begin(), earlier.storageItemStates.end(), leoChest),
            earlier.storageItemStates.end())
      << "the Leo chest the earlier content cannot place is kept";
  EXPECT_EQ(earlier.unlockedElements, later.unlockedElements);

  // The twelve pictures again: the player is where they were.
  {
    ShellRun run(data.Path());
    ASSERT_TRUE(run.EnterGame());
    IPictureState* current = CurrentPicture();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Data()->Id(), "leo");
    EXPECT_EQ(current->Parts()[0]->RevealedPositions(), leo->partsStates[0].revealedPositions);
    const auto& items = ManagerHandler::Instance()->StorageManager()->ItemsInStorage();
    ASSERT_NE(items[12], nullptr);
    EXPECT_EQ(items[12]->CurrentLevelData()->Id(), "picture_leo_chest_3");
  }
}

// A part saved with every position but never completed (a save cut short between the two)
// finishes when the game starts: its reward reaches the balance the game then shows and saves.
TEST_F(ContentUpdateSaveTest, APartSavedFullFinishesAtStartWithItsRewardKept) {
  WriteStart({{"taurus", {Revealed(), Revealed(), Revealed(), Playing(testing::FirstPositions(16))}}});
  int reward = 0;
  {
    ShellRun run(data.Path());
    ASSERT_TRUE(run.EnterGame());
    reward = ManagerHandler::Instance()->RemoteConfigManager()->GetBasicRemoteData().RewardAfterFinishPart();
    EXPECT_EQ(CurrentPicture()->Data()->Id(), "gemini");
    EXPECT_EQ(ManagerHandler::Instance()->CurrencyManager()->BasicCurrency(), chest_queue::kStartCoins + reward);
  }
  const GameSave saved = ReadSaveFile(data.Path());
  EXPECT_EQ(saved.basicCurrency, chest_queue::kStartCoins + reward);
  EXPECT_TRUE(saved.pictureStates.at(0).partsStates.at(3).isRevealed);
}

}  // namespace
}  // namespace game
