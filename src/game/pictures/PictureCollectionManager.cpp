#include "game/pictures/PictureCollectionManager.h"

namespace game {

void PictureCollectionManager::Init(IDataManager* dataManager, ISaveManager* saveManager,
                                    ICurrencyManager* currencyManager, IRemoteConfigManager* remoteConfigManager) {
  dataManager_ = dataManager;
  saveManager_ = saveManager;
  currencyManager_ = currencyManager;
  remoteConfigManager_ = remoteConfigManager;
}

void PictureCollectionManager::ResolveDependencies(IStorageManager* storageManager) {
  storageManager_ = storageManager;
}

// Completed with the pictures rules.
engine::Task<> PictureCollectionManager::Load(engine::CancellationToken) { return engine::CompletedTask(); }
// Completed with the pictures rules.
void PictureCollectionManager::Save() {}
// Completed with the pictures rules.
IPictureState* PictureCollectionManager::CurrentPicture() const { return nullptr; }
// Completed with the pictures rules.
IPicturePartState* PictureCollectionManager::CurrentPart() const { return nullptr; }
// Completed with the pictures rules.
IPictureState* PictureCollectionManager::GetPreviousPictureState() const { return nullptr; }

}  // namespace game
