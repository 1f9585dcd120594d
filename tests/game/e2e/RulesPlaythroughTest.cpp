// A first session played through the managers alone (no screen), on the real game booted
// headless over a fresh data folder: consent, forced spins onto the first-play grid, merges that
// open the grid, chests opened into pieces until the first part of the first picture is complete.
// Coins, the save file and the analytics are checked along the way, and a second launch resumes
// where the session ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "engine/platform/Random.h"
#include "game/boot/BootFixture.h"
#include "game/core/ManagerHandler.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/slots/ISlotResult.h"
#include "game/slots/SlotSignItem.h"
#include "game/slots/SlotStorageItem.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageEventArgs.h"
#include "game/storage/StorageGridRules.h"
#include "support/game/SaveOnDisk.h"

namespace game {
namespace {

using testing::Launch;
using Logged = sdk::RecordingAnalyticsService::LoggedEvent;

constexpr std::int64_t kBootMillis = 2000;
constexpr int kStartCurrency = 500;
constexpr int kSpinCost = 10;
constexpr int kPartReward = 250;
constexpr int kMaxChestOpenings = 60;

template <typename T>
T Param(const Logged& event, const std::string& name) {
  for (const auto& parameter : event.parameters)
    if (parameter.name == name) return std::get<T>(parameter.value);
  ADD_FAILURE() << "no parameter " << name << " in " << event.name;
  return T{};
}

GameSave ReadSaveFile(const std::filesystem::path& dataFolder) { return testing_support::SaveOnDisk(dataFolder); }

class RulesPlaythroughTest : public ::testing::Test {
 protected:
  void BootAndConsent() {
    engine::Random::Shared().Seed(2024);
    launch = std::make_unique<Launch>(loop, data.Path());
    boot = launch->boot->Boot({});
    loop.Advance(kBootMillis);
    ASSERT_TRUE(boot.IsCompletedSuccessfully());
    m = ManagerHandler::Instance();
    ASSERT_NE(m, nullptr);
    // The consent screen's acceptance, through the managers that keep it.
    m->SaveManager()->CurrentSave().isPrivacyPolicyAccepted = true;
    m->SaveManager()->Save();
    m->AnalyticsManager()->SetAnalyticsCollectionPermission(true);
    collectedBefore = launch->analytics.Events().size();
  }

  const IStorageItemData* BasicFamily(StorageItemType type) const {
    for (const IStorageItemData* family : m->DataManager()->StorageData().BasicStorageItems())
      if (family->GetType() == type) return family;
    return nullptr;
  }
  const IStorageItemData* CurrentPictureChests() const {
    return &m->PictureCollectionManager()->CurrentPicture()->Data()->Chests();
  }

  // A spin whose reels show two signs and `family` at `level`; the storage item goes to the grid
  // as the storage screen puts it there. Returns the cell it landed in (-1 for none).
  int SpinFor(const IStorageItemData* family, int level) {
    const std::string& sign = m->PictureCollectionManager()->CurrentPicture()->Data()->PictureSign();
    m->SlotManager()->ForceNextSpinResult({std::make_shared<SlotSignItem>(sign), std::make_shared<SlotSignItem>(sign),
                                           std::make_shared<SlotStorageItem>(family, level)});
    SlotResultPtr result;
    EXPECT_TRUE(m->SlotManager()->TrySpin(result));
    ++spins;
    if (!result) return -1;
    int landed = -1;
    const int listener = m->StorageManager()->OnItemAddedFromSlot().AddTyped<OnNewItemArgs>(
        [&landed](const void*, const OnNewItemArgs& args) { landed = args.StoragePosition; });
    const auto& symbols = result->Result();
    for (int tray = 0; tray < static_cast<int>(symbols.size()); ++tray) {
      const auto* storageItem = dynamic_cast<const ISlotStorageItem*>(symbols[tray].get());
      if (!storageItem) continue;
      StorageItemSave record;
      record.type = storageItem->StorageItemData()->GetType();
      record.level = storageItem->Level();
      m->StorageManager()->TryAddNewItemToStorage(storageItem->StorageItemData(), record, tray);
    }
    m->StorageManager()->OnItemAddedFromSlot().Remove(listener);
    EXPECT_GE(landed, 0);
    return landed;
  }

  int Coins() const { return m->CurrencyManager()->BasicCurrency(); }
  std::vector<Logged> CollectedSinceConsent(const std::string& name) const {
    std::vector<Logged> found;
    const auto& events = launch->analytics.Events();
    for (std::size_t i = collectedBefore; i < events.size(); ++i)
      if (events[i].name == name && events[i].collected) found.push_back(events[i]);
    return found;
  }

  testing_support::ManualLoop loop;
  testing_support::TempDir data;
  std::unique_ptr<Launch> launch;
  engine::Task<> boot;
  ManagerHandler* m = nullptr;
  std::size_t collectedBefore = 0;
  int spins = 0;
};

TEST_F(RulesPlaythroughTest, PlaysFromTheFirstPlayGridUntilTheFirstPartIsComplete) {
  ASSERT_NO_FATAL_FAILURE(BootAndConsent());
  IPictureState* taurus = m->PictureCollectionManager()->CurrentPicture();
  ASSERT_NE(taurus, nullptr);
  IPicturePartState* firstPart = m->PictureCollectionManager()->CurrentPart();
  ASSERT_EQ(firstPart, taurus->Parts()[0]);
  EXPECT_EQ(Coins(), kStartCurrency);
  EXPECT_EQ(m->StorageManager()->FreeCellsCount(), 1);
  ASSERT_TRUE(m->JigsawPuzzleManager()->TryLoadCurrentPart());  // the board screen shows the part

  // A level-2 coin lands on the free centre and merges into cell 7 (a level-2 coin): cell 7 opens
  // and its closed neighbours 2, 6 and 8 become half-open.
  ASSERT_EQ(SpinFor(BasicFamily(StorageItemType::Coins), 2), 12);
  EXPECT_EQ(Coins(), kStartCurrency - kSpinCost);
  DropResult merge = DropItem(*m->StorageManager(), 12, 7);
  EXPECT_EQ(merge.outcome, DropOutcome::Merged);
  EXPECT_EQ(m->StorageManager()->ItemsInStorage()[7]->CurrentLevel(), 3);
  {
    const GameSave file = ReadSaveFile(data.Path());
    EXPECT_EQ(file.storageCellStates[7].lockLevel, StorageGridCellLockLevel::unlocked);
    for (int cell : {2, 6, 8}) EXPECT_EQ(file.storageCellStates[cell].lockLevel, StorageGridCellLockLevel::needMerge);
    EXPECT_EQ(file.basicCurrency, kStartCurrency - kSpinCost);
  }
  ASSERT_EQ(CollectedSinceConsent("treasury_action").size(), 1u);
  EXPECT_EQ(Param<std::string>(CollectedSinceConsent("treasury_action")[0], "action_type"), "merge");

  // Level-1 basic chests merge into the half-open cells 2, 6 and 8 (level-1 basic chests), which
  // open; each level-2 chest is then opened.
  std::vector<ChestGridPiece> allPieces;
  std::vector<ChestGridPiece> lastChest;
  auto open = [&](const StorageItemStatePtr& chest) {
    ASSERT_NE(chest, nullptr);
    lastChest = m->ItemManager()->OpenChest(chest);
    EXPECT_FALSE(lastChest.empty());
    EXPECT_EQ(m->StorageManager()->ItemsInStorage()[chest->GetSave().gridPosition], nullptr);
    allPieces.insert(allPieces.end(), lastChest.begin(), lastChest.end());
  };
  for (int cell : {2, 6, 8}) {
    if (firstPart->IsRevealed()) break;
    const int landed = SpinFor(BasicFamily(StorageItemType::BasicChest), 1);
    ASSERT_GE(landed, 0);
    ASSERT_EQ(DropItem(*m->StorageManager(), landed, cell).outcome, DropOutcome::Merged);
    StorageItemStatePtr chest = m->StorageManager()->ItemsInStorage()[cell];
    ASSERT_EQ(chest->CurrentLevel(), 2);
    const auto possessed = m->StorageManager()->GetPossessChestsInStorage();
    EXPECT_NE(std::find(possessed.begin(), possessed.end(), chest), possessed.end());
    open(chest);
  }
  // Then picture chests of level 2 straight from the reels until the part is complete.
  for (int opening = 0; !firstPart->IsRevealed() && opening < kMaxChestOpenings; ++opening) {
    const int landed = SpinFor(CurrentPictureChests(), 2);
    ASSERT_GE(landed, 0);
    StorageItemStatePtr chest = m->StorageManager()->ItemsInStorage()[landed];
    ASSERT_NE(chest, nullptr) << "cell " << landed;
    open(chest);
  }
  ASSERT_TRUE(firstPart->IsRevealed());

  // Only the chest that finished the part has last pieces, from the finishing one on.
  const std::size_t earlier = allPieces.size() - lastChest.size();
  for (std::size_t i = 0; i < earlier; ++i) EXPECT_FALSE(allPieces[i].isLastPiece);
  EXPECT_TRUE(lastChest.back().isLastPiece);
  int onGrid = 0;
  for (const auto& piece : allPieces) onGrid += piece.isOnGrid ? 1 : 0;
  EXPECT_EQ(onGrid, 9);

  // Paid once, and the collection moved to the second part.
  EXPECT_EQ(Coins(), kStartCurrency - spins * kSpinCost + kPartReward);
  EXPECT_EQ(m->PictureCollectionManager()->CurrentPart(), taurus->Parts()[1]);
  const auto receives = CollectedSinceConsent("commodity_transaction");
  const auto reward = std::find_if(receives.begin(), receives.end(), [](const Logged& e) {
    return Param<std::string>(e, "reference_id") == "RevealPicture";
  });
  ASSERT_NE(reward, receives.end());
  EXPECT_EQ(Param<std::string>(*reward, "transaction_type"), "Receive");
  EXPECT_EQ(Param<std::int64_t>(*reward, "quantity"), kPartReward);
  int spends = 0;
  for (const auto& e : receives) spends += Param<std::string>(e, "transaction_type") == "Spend" ? 1 : 0;
  EXPECT_EQ(spends, spins);

  // The file holds the finished part, the unlocked next one and the balance.
  const GameSave file = ReadSaveFile(data.Path());
  ASSERT_FALSE(file.pictureStates.empty());
  EXPECT_EQ(file.pictureStates[0].pictureId, taurus->Data()->Id());
  EXPECT_TRUE(file.pictureStates[0].partsStates[0].isRevealed);
  EXPECT_EQ(file.pictureStates[0].partsStates[0].revealedPositions.size(), 9u);
  EXPECT_TRUE(file.pictureStates[0].partsStates[1].isUnlock);
  EXPECT_EQ(file.basicCurrency, Coins());

  // A second launch resumes on the second part with the same coins and grid.
  const int coins = Coins();
  const std::size_t items = file.storageItemStates.size();
  launch.reset();
  Launch next(loop, data.Path());
  engine::Task<> nextBoot = next.boot->Boot({});
  loop.Advance(kBootMillis);
  ASSERT_TRUE(nextBoot.IsCompletedSuccessfully());
  ManagerHandler* again = ManagerHandler::Instance();
  EXPECT_EQ(again->CurrencyManager()->BasicCurrency(), coins);
  EXPECT_EQ(again->PictureCollectionManager()->CurrentPart(),
            again->PictureCollectionManager()->CurrentPicture()->Parts()[1]);
  EXPECT_EQ(ReadSaveFile(data.Path()).storageItemStates.size(), items);
}

}  // namespace
}  // namespace game
