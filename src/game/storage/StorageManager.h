// The merge grid's model. Load lays out one item slot per cell of the catalogue's grid and takes
// the cell states and the unlocked level ids from the save.
#pragma once

#include "game/core/ManagerInterfaces.h"
#include "game/core/PieceTypes.h"

namespace game {

class StorageManager final : public IStorageManager, public IManager, public ISaveable {
 public:
  void Init(IDataManager* dataManager, ISaveManager* saveManager, IPictureCollectionManager* collectionManager,
            IRemoteConfigManager* remoteConfig, ICurrencyManager* currencyManager);
  engine::Task<> Load(engine::CancellationToken ct) override;
  void Save() override;

  Event& OnItemAddedFromSlot() override { return onItemAddedFromSlot_; }
  Event& OnItemRemoved() override { return onItemRemoved_; }
  Event& OnNewItemUnlocked() override { return onNewItemUnlocked_; }
  Event& OnItemChange() override { return onItemChange_; }
  const std::vector<StorageItemStatePtr>& ItemsInStorage() const override { return itemsInStorage_; }
  bool IsSpaceInGrid() const override;
  const std::vector<std::string>& UnlockedItemLevelsIds() const override { return unlockedItemLevelsIds_; }
  Vector2Int GridSize() const override { return gridSize_; }
  std::vector<StorageCellSave>& CellsState() override;
  std::vector<StorageItemStatePtr> GetPossessChestsInStorage() const override;
  void TryAddNewItemToStorage(const IStorageItemData* itemData, const StorageItemSave& save,
                              int trayNumber) override;
  void RemoveItem(const StorageItemStatePtr& itemState) override;
  void MoveItem(const StorageItemStatePtr& state, int gridPosition) override;
  std::vector<std::string> GetIdItemListInStorage() const override;
  void TransferPictureChestsToBasic() override;
  int FreeCellsCount() const override;
  bool IsChestWithPossibleRarity(const std::vector<PieceRarity>& piecesRarities) const override;
  std::vector<StorageItemStatePtr> GetAllChests() const override;
  bool IsCellLockedForTutorial(int cellIndex) const override;
  void SetLockedCells(const std::vector<int>& lockedCellIndexes) override;
  void UnlockCells() override;

  int CellCount() const { return gridSize_.x * gridSize_.y; }

 private:
  IDataManager* dataManager_ = nullptr;
  ISaveManager* saveManager_ = nullptr;
  IPictureCollectionManager* collectionManager_ = nullptr;
  IRemoteConfigManager* remoteConfig_ = nullptr;
  ICurrencyManager* currencyManager_ = nullptr;
  Vector2Int gridSize_;
  std::vector<StorageItemStatePtr> itemsInStorage_;
  std::vector<std::string> unlockedItemLevelsIds_;
  std::vector<int> lockedGridCells_;
  std::vector<StorageCellSave> noCells_;
  Event onItemAddedFromSlot_, onItemRemoved_, onNewItemUnlocked_, onItemChange_;
};

}  // namespace game
