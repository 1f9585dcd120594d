// Small collaborators for the collection and jigsaw tests: a catalogue built in code (pictures of
// 2 × 2 boards whose rarities a test chooses), and recording doubles of the coin and storage
// managers for the calls the collection makes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/DataRecords.h"
#include "game/core/ManagerInterfaces.h"
#include "game/save/GameSave.h"
#include "support/game/InertCurrencyManager.h"

namespace game::testing {

// A catalogue of pictures; each part is a square board given by its rarities (row-major).
class TestCatalogue final : public IDataManager {
 public:
  using Board = std::vector<PieceRarity>;

  void AddPicture(const std::string& id, const std::vector<Board>& parts) {
    PictureDataSo& picture = data_._pictures.emplace_back();
    picture._id = id;
    int partIndex = 0;
    for (const Board& board : parts) {
      PicturePartDataSo& part = picture._parts.emplace_back();
      part._position = {static_cast<float>(partIndex), 0.0f};
      int edge = 0;
      while (edge * edge < static_cast<int>(board.size())) ++edge;
      std::vector<PieceWithRarity> pieces;
      for (std::size_t i = 0; i < board.size(); ++i)
        pieces.emplace_back("jp_" + id + "_" + std::to_string(partIndex) + "_" + std::to_string(i), board[i]);
      part._gridData.SetData(id + "_part_" + std::to_string(partIndex + 1), edge, std::move(pieces));
      ++partIndex;
    }
  }
  void AddPieceShape(const std::string& id) { data_._allPieces.emplace_back()._id = id; }
  // Call after the last Add: fixes the loaded lists.
  void Finish() { data_.Load(); }

  const std::vector<const IPieceData*>& AllPiecesData() const override { return data_.AllPieces(); }
  const PieceTemplate* GetPieceTemplate() const override { return data_.GetPieceTemplate(); }
  const std::vector<const IPictureData*>& PicturesData() const override { return data_.Pictures(); }
  const IStorageData& StorageData() const override { return data_.Storage(); }
  const IAudioData& AudioData() const override { return data_.Audio(); }

 private:
  InGameDataSo data_;
};

// Records the coin calls of the collection; the balance follows the silent adds.
class RecordingCurrency final : public testing_support::InertCurrencyManager {
 public:
  struct Receive {
    std::string transactionId;
    int startBalance;
    std::string referenceId;
    bool operator==(const Receive&) const = default;
  };

  int BasicCurrency() const override { return balance; }
  bool HasCurrency(int currency) const override { return balance >= currency; }
  void AddCurrencySilent(int currency) override {
    balance += currency;
    silentAdds.push_back(currency);
    if (onAdd) onAdd();
  }
  void SendSingleReceiveAnalytics(const std::string& transactionId, int startBalance,
                                  const std::string& referenceId) override {
    receives.push_back({transactionId, startBalance, referenceId});
  }

  int balance = 0;
  std::vector<int> silentAdds;
  std::vector<Receive> receives;
  std::function<void()> onAdd;
};

// Records the removals and the transfer of picture chests; every other storage operation is inert.
class RecordingStorage final : public IStorageManager {
 public:
  Event& OnItemAddedFromSlot() override { return unused_; }
  Event& OnItemRemoved() override { return unused_; }
  Event& OnNewItemUnlocked() override { return unused_; }
  Event& OnItemChange() override { return unused_; }
  const std::vector<StorageItemStatePtr>& ItemsInStorage() const override { return items_; }
  bool IsSpaceInGrid() const override { return true; }
  const std::vector<std::string>& UnlockedItemLevelsIds() const override { return ids_; }
  Vector2Int GridSize() const override { return {5, 5}; }
  std::vector<StorageCellSave>& CellsState() override { return cells_; }
  std::vector<StorageItemStatePtr> GetPossessChestsInStorage() const override { return {}; }
  void TryAddNewItemToStorage(const IStorageItemData*, const StorageItemSave&, int) override {}
  void RemoveItem(const StorageItemStatePtr& itemState) override { removed.push_back(itemState); }
  void MoveItem(const StorageItemStatePtr&, int) override {}
  std::vector<std::string> GetIdItemListInStorage() const override { return {}; }
  void TransferPictureChestsToBasic() override {
    ++transfers;
    if (onTransfer) onTransfer();
  }
  int FreeCellsCount() const override { return 25; }
  bool IsChestWithPossibleRarity(const std::vector<PieceRarity>&) const override { return false; }
  std::vector<StorageItemStatePtr> GetAllChests() const override { return {}; }
  bool IsCellLockedForTutorial(int) const override { return false; }
  void SetLockedCells(const std::vector<int>&) override {}
  void UnlockCells() override {}

  int transfers = 0;
  std::vector<StorageItemStatePtr> removed;
  std::function<void()> onTransfer;

 private:
  Event unused_;
  std::vector<StorageItemStatePtr> items_;
  std::vector<std::string> ids_;
  std::vector<StorageCellSave> cells_;
};

// An in-memory save: Save() asks the saveables to copy their state, counts, and keeps a copy of the
// record as the file would hold it.
class MemorySaveManager final : public ISaveManager {
 public:
  GameSave& CurrentSave() override { return save; }
  bool IsInit() const override { return true; }
  void Save() override {
    if (!canSave) return;
    for (ISaveable* saveable : saveables) saveable->Save();
    ++saves;
    written = save;
    if (onSave) onSave();
  }
  void CanSave(bool value) override { canSave = value; }

  GameSave save;
  GameSave written;
  std::vector<ISaveable*> saveables;
  int saves = 0;
  bool canSave = true;
  std::function<void()> onSave;
};

}  // namespace game::testing
