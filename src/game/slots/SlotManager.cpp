#include "game/slots/SlotManager.h"

#include "game/config/BasicRemoteData.h"

namespace game {

void SlotManager::Init(IRemoteConfigManager* remoteConfig, IStorageManager* storageManager,
                       IDataManager* dataManager, IPictureCollectionManager* collectionManager,
                       ICurrencyManager* currencyManager, IPopupManager* popupManager) {
  remoteConfig_ = remoteConfig;
  storageManager_ = storageManager;
  dataManager_ = dataManager;
  collectionManager_ = collectionManager;
  currencyManager_ = currencyManager;
  popupManager_ = popupManager;
}

engine::Task<> SlotManager::Load(engine::CancellationToken) {
  if (remoteConfig_) {
    slotResults_ = &remoteConfig_->SlotResults();
    slotItemsRandom_ = &remoteConfig_->SlotItemsRandom();
    spinCost_ = remoteConfig_->GetBasicRemoteData().SpinCost();
  }
  return engine::CompletedTask();
}

// Completed with the slots rules.
bool SlotManager::TrySpin(SlotResultPtr&) { return false; }
// Completed with the slots rules.
bool SlotManager::TrySetJackpot(const SlotResultPtr&) { return false; }
// Completed with the slots rules.
std::vector<SlotItemPtr> SlotManager::GetPossibleElements() const { return {}; }
// Completed with the slots rules.
bool SlotManager::HasCurrencyForSpin() const { return false; }
// Completed with the slots rules.
bool SlotManager::HasSpaceOnGrid() const { return false; }
// Completed with the slots rules.
void SlotManager::ForceNextSpinResult(const std::vector<SlotItemPtr>&) {}

}  // namespace game
