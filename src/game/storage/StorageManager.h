// The merge grid's model: which item state sits in which cell, the lock level of every cell, the
// item levels the player has discovered and the cells the tutorial keeps closed. The cell states
// and the discovered ids are the save's own lists; the item records are shared with their states
// and copied into the save whenever the grid is saved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/ManagerInterfaces.h"
#include "game/core/PieceTypes.h"
#include "game/save/GameSave.h"

namespace game {

class ChestStorageItemState;
struct OnItemLevelUpArgs;

class StorageManager final : public IStorageManager, public IManager, public ISaveable {
 public:
  void Init(IDataManager* dataManager, ISaveManager* saveManager, IPictureCollectionManager* collectionManager,
            IRemoteConfigManager* remoteConfig, ICurrencyManager* currencyManager);
  // Rebuilds the grid from the current save; records that cannot be rebuilt are logged and left out.
  engine::Task<> Load(engine::CancellationToken ct) override;
  void Save() override;

  Event& OnItemAddedFromSlot() override { return onItemAddedFromSlot_; }
  Event& OnItemRemoved() override { return onItemRemoved_; }
  Event& OnNewItemUnlocked() override { return onNewItemUnlocked_; }
  Event& OnItemChange() override { return onItemChange_; }
  const std::vector<StorageItemStatePtr>& ItemsInStorage() const override { return itemsInStorage_; }
  bool IsSpaceInGrid() const override;
  const std::vector<std::string>& UnlockedItemLevelsIds() const override { return *unlockedItemLevelsIds_; }
  Vector2Int GridSize() const override { return gridSize_; }
  std::vector<StorageCellSave>& CellsState() override { return *cellsState_; }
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

  int CellCount() const { return storageSize_; }
  // The records of the items on the grid, one per item.
  const std::vector<std::shared_ptr<StorageItemSave>>& ItemSaves() const { return saves_; }

 private:
  const IStorageItemData* FamilyFor(StorageItemType type) const;
  const IStorageItemData* BasicFamily(StorageItemType type) const;
  // Builds the state for a record and subscribes to its level-ups; nullptr (logged) when the
  // family or the level is unknown.
  StorageItemStatePtr CreateItemState(const IStorageItemData* data, const std::shared_ptr<StorageItemSave>& save);
  void RegisterDiscovered(const std::string& levelId);
  void OnLevelUp(const IStorageItemState& state, const OnItemLevelUpArgs& args);
  void SendMergeEvent(const IStorageItemState& state, const std::string& itemId);
  bool TransferChest(ChestStorageItemState& chest, const IStorageItemData& basicFamily);
  int IndexOf(const IStorageItemState* state) const;
  // Copies the item records into the save (cells and ids are the save's own lists).
  void WriteItemRecords();
  void SaveGame();

  IDataManager* dataManager_ = nullptr;
  ISaveManager* saveManager_ = nullptr;
  IPictureCollectionManager* collectionManager_ = nullptr;
  IRemoteConfigManager* remoteConfig_ = nullptr;
  ICurrencyManager* currencyManager_ = nullptr;

  Vector2Int gridSize_;
  int storageSize_ = 0;
  std::vector<StorageItemStatePtr> itemsInStorage_;
  std::vector<std::string> ownUnlockedIds_;   // used until Load binds the save's list
  std::vector<StorageCellSave> ownCells_;     // used until Load binds the save's list
  std::vector<std::string>* unlockedItemLevelsIds_ = &ownUnlockedIds_;
  std::vector<StorageCellSave>* cellsState_ = &ownCells_;
  std::vector<int> lockedGridCells_;
  std::vector<std::shared_ptr<StorageItemSave>> saves_;
  // Records this content cannot place (another content's items), written back after the live ones.
  std::vector<StorageItemSave> keptRecords_;
  bool transferring_ = false;  // level-ups come from a chest transfer, not a merge

  Event onItemAddedFromSlot_, onItemRemoved_, onNewItemUnlocked_, onItemChange_;
};

}  // namespace game
