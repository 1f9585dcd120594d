#include "game/notifications/NotificationsManager.h"

#include "game/save/GameSave.h"

namespace game {

void NotificationsManager::Init(ISaveManager* saveManager, IStorageManager* storageManager,
                                ICurrencyManager* currencyManager, IAdsManager* adsManager) {
  saveManager_ = saveManager;
  storageManager_ = storageManager;
  currencyManager_ = currencyManager;
  adsManager_ = adsManager;
}

engine::Task<> NotificationsManager::Load(engine::CancellationToken) {
  if (saveManager_ && saveManager_->CurrentSave().gameCount == 0) RequestPermission();
  isInit_ = true;
  return engine::CompletedTask();
}

// Completed with the notifications rules.
void NotificationsManager::RequestPermission() {}
// Completed with the notifications rules.
bool NotificationsManager::IsNotificationsOn() const { return false; }
// Completed with the notifications rules.
void NotificationsManager::EnableNotification(Callback) {}

}  // namespace game
