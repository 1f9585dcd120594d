/*
 * Keeps one process-wide pointer to the registry built last and hands it out through Instance().
 * The constructor stores plain pointers and takes remote config and analytics from the services
 * manager; the destructor withdraws the pointer.
 */
#include "game/core/ManagerHandler.h"

namespace game {
namespace {
ManagerHandler* instance = nullptr;
}

ManagerHandler::ManagerHandler(IDataManager* dataManager, IJigsawPuzzleManager* jigsawPuzzleManager,
                               IPictureCollectionManager* pictureCollectionManager,
                               IStorageManager* storageManager, ICurrencyManager* currencyManager,
                               IItemManager* itemManager, IServicesManager* servicesManager,
                               ISaveManager* saveManager, IPopupManager* popupManager,
                               ISlotManager* slotManager, IAdsManager* adsManager,
                               IAudioManager* audioManager, IPrivacyPolicyManager* privacyPolicyManager,
                               IMissionManager* missionManager, INotificationsManager* notificationsManager) {
  // Code reached from the services calls below can already use Instance(), but finds later
  // properties, such as the save manager, still null.
  instance = this;
  dataManager_ = dataManager;
  jigsawPuzzleManager_ = jigsawPuzzleManager;
  pictureCollectionManager_ = pictureCollectionManager;
  storageManager_ = storageManager;
  currencyManager_ = currencyManager;
  itemManager_ = itemManager;
  // Without services both properties stay null. Otherwise the addresses of the returned references
  // are kept, so those objects must outlive their use through the registry.
  if (servicesManager) {
    remoteConfigManager_ = &servicesManager->RemoteConfigManager();
    analyticsManager_ = &servicesManager->AnalyticsManager();
  }
  saveManager_ = saveManager;
  popupManager_ = popupManager;
  slotManager_ = slotManager;
  adsManager_ = adsManager;
  audioManager_ = audioManager;
  privacyPolicyManager_ = privacyPolicyManager;
  missionManager_ = missionManager;
  notificationManager_ = notificationsManager;
}

// A registry that goes (only in tests: the game keeps its one for the whole process) must not
// stay reachable.
ManagerHandler::~ManagerHandler() {
  // If a newer registry has taken over, it stays reachable when the older one goes.
  if (instance == this) instance = nullptr;
}

ManagerHandler* ManagerHandler::Instance() { return instance; }

}  // namespace game
