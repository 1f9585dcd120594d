#include "game/storage/StorageManager.h"

#include "game/core/DataRecords.h"
#include "game/save/GameSave.h"

namespace game {

void StorageManager::Init(IDataManager* dataManager, ISaveManager* saveManager,
                          IPictureCollectionManager* collectionManager, IRemoteConfigManager* remoteConfig,
                          ICurrencyManager* currencyManager) {
  dataManager_ = dataManager;
  saveManager_ = saveManager;
  collectionManager_ = collectionManager;
  remoteConfig_ = remoteConfig;
  currencyManager_ = currencyManager;
}

engine::Task<> StorageManager::Load(engine::CancellationToken) {
  if (dataManager_) gridSize_ = dataManager_->StorageData().GridSize();
  if (saveManager_) unlockedItemLevelsIds_ = saveManager_->CurrentSave().unlockedElements;
  itemsInStorage_.assign(static_cast<std::size_t>(CellCount()), nullptr);
  // Rebuilding the item states from the save is completed with the storage rules.
  co_return;
}

// The cells are the save's own list: the grid changes them in place.
std::vector<StorageCellSave>& StorageManager::CellsState() {
  return saveManager_ ? saveManager_->CurrentSave().storageCellStates : noCells_;
}

// Completed with the storage rules.
void StorageManager::Save() {}
// Completed with the storage rules.
bool StorageManager::IsSpaceInGrid() const { return false; }
// Completed with the storage rules.
std::vector<StorageItemStatePtr> StorageManager::GetPossessChestsInStorage() const { return {}; }
// Completed with the storage rules.
void StorageManager::TryAddNewItemToStorage(const IStorageItemData*, const StorageItemSave&, int) {}
// Completed with the storage rules.
void StorageManager::RemoveItem(const StorageItemStatePtr&) {}
// Completed with the storage rules.
void StorageManager::MoveItem(const StorageItemStatePtr&, int) {}
// Completed with the storage rules.
std::vector<std::string> StorageManager::GetIdItemListInStorage() const { return {}; }
// Completed with the storage rules.
void StorageManager::TransferPictureChestsToBasic() {}
// Completed with the storage rules.
int StorageManager::FreeCellsCount() const { return 0; }
// Completed with the storage rules.
bool StorageManager::IsChestWithPossibleRarity(const std::vector<PieceRarity>&) const { return false; }
// Completed with the storage rules.
std::vector<StorageItemStatePtr> StorageManager::GetAllChests() const { return {}; }
// Completed with the storage rules.
bool StorageManager::IsCellLockedForTutorial(int) const { return false; }
// Completed with the storage rules.
void StorageManager::SetLockedCells(const std::vector<int>&) {}
// Completed with the storage rules.
void StorageManager::UnlockCells() {}

}  // namespace game
