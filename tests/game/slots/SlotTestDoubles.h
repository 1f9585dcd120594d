// Small collaborators for the slot machine's tests: a grid whose free cells and owned levels a
// test sets, a coin purse, a collection whose current picture a test picks, a popup recorder, and
// a catalogue built in code for the cases the shipped content does not cover.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/DataRecords.h"
#include "game/core/ManagerInterfaces.h"
#include "game/pictures/IPictureState.h"
#include "game/save/GameSave.h"
#include "support/game/InertCurrencyManager.h"

namespace game::slots_test {

// Stands in for the managers around the slot machine, keeping just enough state for a test to
// steer it and read back what it did. Tests set public fields such as the free cell count and the
// coin balance, while the public vectors of records log calls in order. Pictures and logged grid
// items hold raw pointers to data owned elsewhere, for example by the catalogue, so that owner
// must outlive them. Calls with no part in this do nothing or return a fixed or empty value, and
// the events are real objects that nothing here raises.
class SettableStorage final : public IStorageManager {
 public:
  Event& OnItemAddedFromSlot() override { return unused_; }
  Event& OnItemRemoved() override { return unused_; }
  Event& OnNewItemUnlocked() override { return unused_; }
  Event& OnItemChange() override { return unused_; }
  const std::vector<StorageItemStatePtr>& ItemsInStorage() const override { return items_; }
  bool IsSpaceInGrid() const override { return freeCells > 0; }
  const std::vector<std::string>& UnlockedItemLevelsIds() const override { return unlockedIds; }
  Vector2Int GridSize() const override { return {5, 5}; }
  std::vector<StorageCellSave>& CellsState() override { return cells_; }
  std::vector<StorageItemStatePtr> GetPossessChestsInStorage() const override { return {}; }
  void TryAddNewItemToStorage(const IStorageItemData* itemData, const StorageItemSave& save,
                              int trayNumber) override {
    // Only logs the call. The item does not appear in ItemsInStorage and freeCells does not drop,
    // so a test that wants the grid to fill up lowers freeCells itself.
    adds.push_back({itemData, save, trayNumber});
  }
  void RemoveItem(const StorageItemStatePtr&) override {}
  void MoveItem(const StorageItemStatePtr&, int) override {}
  std::vector<std::string> GetIdItemListInStorage() const override { return {}; }
  void TransferPictureChestsToBasic() override {}
  int FreeCellsCount() const override { return freeCells; }
  bool IsChestWithPossibleRarity(const std::vector<PieceRarity>&) const override { return false; }
  std::vector<StorageItemStatePtr> GetAllChests() const override { return {}; }
  bool IsCellLockedForTutorial(int) const override { return false; }
  void SetLockedCells(const std::vector<int>&) override {}
  void UnlockCells() override {}

  struct Add {
    // Borrowed pointer, so tests can compare families by address; the save below is a copy, and
    // later changes to the caller's record do not reach it.
    const IStorageItemData* family;
    StorageItemSave save;
    int trayNumber;
  };

  // Starts at 25 to match an empty grid of the 5 × 5 GridSize; the two are not linked, so changing
  // one leaves the other.
  int freeCells = 25;
  std::vector<std::string> unlockedIds;
  std::vector<Add> adds;

 private:
  Event unused_;
  std::vector<StorageItemStatePtr> items_;
  std::vector<StorageCellSave> cells_;
};

class CoinPurse final : public testing_support::InertCurrencyManager {
 public:
  int BasicCurrency() const override { return balance; }
  bool HasCurrency(int currency) const override { return balance >= currency; }
  bool TrySpendCurrency(int currency) override {
    // The check comes before any change, so a refused spend leaves both the balance and the log
    // alone. With a balance of 10, spending 10 succeeds and leaves 0; spending 1 more is refused.
    if (balance < currency) return false;
    balance -= currency;
    spends.push_back(currency);
    return true;
  }
  void AddCurrencySilent(int currency) override {
    balance += currency;
    // Logged apart from spends, so spending 5 and getting 5 back still shows although the balance
    // ends where it began.
    silentAdds.push_back(currency);
  }

  int balance = 0;
  std::vector<int> spends;
  std::vector<int> silentAdds;
};

class PictureWithData final : public IPictureState {
 public:
  explicit PictureWithData(const IPictureData* data) : data_(data) {}
  Event& OnPartReveled() override { return unused_; }
  Event& OnSave() override { return unused_; }
  const IPictureData* Data() const override { return data_; }
  const std::vector<IPicturePartState*>& Parts() const override { return parts_; }
  // Fixed answers: the picture counts as unlocked and unrevealed throughout, whatever
  // SetAsUnlocked is asked to do.
  bool IsUnlock() const override { return true; }
  bool IsRevealed() const override { return false; }
  void SetAsUnlocked() override {}
  const PictureStateSave& Save() override { return save_; }

 private:
  const IPictureData* data_;
  Event unused_;
  std::vector<IPicturePartState*> parts_;
  PictureStateSave save_;
};

// A collection whose current picture is one of the catalogue's pictures (or none).
class CurrentPictureCollection final : public IPictureCollectionManager {
 public:
  void SetCurrent(const IPictureData* data) {
    // Builds a new state on every call, even for the same data, so a raw pointer taken earlier
    // from CurrentPicture dangles once the old state is released. Null leaves no current picture
    // and an empty list.
    current_ = data ? std::make_shared<PictureWithData>(data) : nullptr;
    states_.clear();
    if (current_) states_.push_back(current_);
  }
  Event& OnPicturePartRevealed() override { return unused_; }
  IPictureState* CurrentPicture() const override { return current_.get(); }
  IPicturePartState* CurrentPart() const override { return nullptr; }
  const std::vector<std::shared_ptr<IPictureState>>& PicturesStates() const override { return states_; }
  IPictureState* GetPreviousPictureState() const override { return nullptr; }

 private:
  std::shared_ptr<IPictureState> current_;
  std::vector<std::shared_ptr<IPictureState>> states_;
  Event unused_;
};

class RecordingPopups final : public IPopupManager {
 public:
  // Not logged, unlike the calls below, and the null result must not be dereferenced.
  IPopup* ShowPopup(const PopupTemplate&, bool, bool, bool) override { return nullptr; }
  void ShowRewardAdPopup() override { shown.push_back("reward_ad"); }
  void ShowNoGridSpacePopup() override { shown.push_back("no_grid_space"); }
  void ShowNoChestsPopup() override { shown.push_back("no_chests"); }
  void ShowComingSoonPopup(bool, bool) override { shown.push_back("coming_soon"); }
  void ShowNoAdsPopup() override { shown.push_back("no_ads"); }

  std::vector<std::string> shown;
};

// Pictures "p0", "p1", … with signs "sign_p0", …, chest families "p0_chest" (levels 1–5, images
// "p0_chest_1.svg", …), and the basic families "coin" (1–7) and "basic_chest" (1–7).
class SmallCatalogue final : public IDataManager {
 public:
  explicit SmallCatalogue(int pictureCount) {
    for (int p = 0; p < pictureCount; ++p) {
      PictureDataSo& picture = data_._pictures.emplace_back();
      picture._id = "p" + std::to_string(p);
      picture._pictureSign = "sign_" + picture._id;
      FillFamily(picture._chests, picture._id + "_chest", 5);
    }
    // The order fixes the indices: coin is basic family 0 and basic_chest is 1. Both exist even
    // when pictureCount is 0.
    FillFamily(data_._storageData._basicStorageItems.emplace_back(), "coin", 7);
    FillFamily(data_._storageData._basicStorageItems.emplace_back(), "basic_chest", 7);
    // Comes last, when all pictures and families are in place, since nothing is added to data_
    // after this.
    data_.Load();
  }

  const std::vector<const IPieceData*>& AllPiecesData() const override { return data_.AllPieces(); }
  const PieceTemplate* GetPieceTemplate() const override { return data_.GetPieceTemplate(); }
  const std::vector<const IPictureData*>& PicturesData() const override { return data_.Pictures(); }
  const IStorageData& StorageData() const override { return data_.Storage(); }
  const IAudioData& AudioData() const override { return data_.Audio(); }

 private:
  static void FillFamily(StorageItemSo& family, const std::string& id, int levels) {
    family._id = id;
    // Levels count from 1, so level n sits at index n - 1: coin_7 is entry 6.
    for (int level = 1; level <= levels; ++level) {
      StorageItemLevelDataSo& entry = family._levels.emplace_back();
      entry._id = id + "_" + std::to_string(level);
      entry._level = level;
      entry._sprite = entry._id + ".svg";
    }
    family.Load();
  }

  InGameDataSo data_;
};

}  // namespace game::slots_test
