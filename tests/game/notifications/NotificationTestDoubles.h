// Collaborators of the notifications manager: a grid that holds the chests a test puts on it, a
// coin manager whose refill a test switches, and an ads manager that records the blocking calls.
#pragma once

#include <memory>
#include <vector>

#include "game/core/DataRecords.h"
#include "game/core/ManagerInterfaces.h"
#include "game/storage/ChestStorageItemState.h"
#include "game/save/GameSave.h"
#include "support/game/InertCurrencyManager.h"

namespace game::testing {

// Gives notification tests direct control over what the manager under test can see of the grid,
// the coins and the adverts. A test changes plain state here, a chest put in or a public field
// set, and the next pause of the manager reads it back through the interface calls. The adverts
// double works the other way round and keeps what it was told for later checks. The remaining
// overrides exist to satisfy the interfaces and answer with fixed values or do nothing, so their
// answers say nothing about a real grid.
class ChestsOnGrid final : public IStorageManager {
 public:
  ChestsOnGrid() { family_._itemType = StorageItemType::BasicChest; }
  // Every chest is built from the address of the same family_ member but gets a save record of its
  // own, so chests share their kind and not their saved state.
  void PutChest() {
    chests_.push_back(std::make_shared<ChestStorageItemState>(&family_, std::make_shared<StorageItemSave>(),
                                                              nullptr, nullptr));
  }

  std::vector<StorageItemStatePtr> GetAllChests() const override { return chests_; }

  // All four event accessors hand out the same object, so a handler added through one is on the
  // others too.
  Event& OnItemAddedFromSlot() override { return unused_; }
  Event& OnItemRemoved() override { return unused_; }
  Event& OnNewItemUnlocked() override { return unused_; }
  Event& OnItemChange() override { return unused_; }
  const std::vector<StorageItemStatePtr>& ItemsInStorage() const override { return chests_; }
  bool IsSpaceInGrid() const override { return true; }
  const std::vector<std::string>& UnlockedItemLevelsIds() const override { return ids_; }
  Vector2Int GridSize() const override { return {5, 5}; }
  std::vector<StorageCellSave>& CellsState() override { return cells_; }
  std::vector<StorageItemStatePtr> GetPossessChestsInStorage() const override { return chests_; }
  void TryAddNewItemToStorage(const IStorageItemData*, const StorageItemSave&, int) override {}
  void RemoveItem(const StorageItemStatePtr&) override {}
  void MoveItem(const StorageItemStatePtr&, int) override {}
  std::vector<std::string> GetIdItemListInStorage() const override { return {}; }
  void TransferPictureChestsToBasic() override {}
  int FreeCellsCount() const override { return 0; }
  bool IsChestWithPossibleRarity(const std::vector<PieceRarity>&) const override { return false; }
  bool IsCellLockedForTutorial(int) const override { return false; }
  void SetLockedCells(const std::vector<int>&) override {}
  void UnlockCells() override {}

 private:
  StorageItemSo family_;
  std::vector<StorageItemStatePtr> chests_;
  Event unused_;
  std::vector<std::string> ids_;
  std::vector<StorageCellSave> cells_;
};

class SwitchableRefill final : public testing_support::InertCurrencyManager {
 public:
  bool refilling = false;
  // An absolute local time in microseconds, not a time left: tests add a gap to the current local
  // time, such as 490'000'000 for 490 seconds, and expect the coin reminder at exactly this value.
  std::int64_t fullAtLocalMicros = 0;

  bool IsRefilling() const override { return refilling; }
  std::int64_t GetTimeToRestoreFullCoins() const override { return fullAtLocalMicros; }
};

class AdsBlockRecorder final : public IAdsManager {
 public:
  // Kept in call order, so a finished permission dialog reads as true, then false.
  std::vector<bool> blockCalls;

  void BlockAdsShowing(bool blockAds) override { blockCalls.push_back(blockAds); }
  bool IsRewardedShowing() const override { return false; }

  bool IsInit() const override { return true; }
  void ShowBanner() override {}
  void ShowInterstitial() override {}
  void ShowInterstitialAfterCongratulationPopup() override {}
  void ShowRewarded(std::function<void(bool)>) override {}
  void UpdatePolicyAgreement(bool) override {}
  void OnAppPause(bool) override {}
  bool CanShowRewardedByAvailability() const override { return false; }
  bool CanShowRewardedByLimit() const override { return false; }
};

}  // namespace game::testing
