// The one registry of managers, built by the boot. Screens and popups reach managers through
// ManagerHandler::Instance() and the interfaces only. Instance() is empty until the boot builds
// the registry; the registry does not own the managers (they live for the whole process).
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

// What the registry takes from the services manager.
class IServicesManager {
 public:
  virtual ~IServicesManager() = default;
  virtual IRemoteConfigManager& RemoteConfigManager() = 0;
  virtual IAnalyticsManager& AnalyticsManager() = 0;
  virtual bool IsInit() const = 0;
};

class ManagerHandler {
 public:
  // Stores itself as Instance() first, then fills the properties.
  ManagerHandler(IDataManager* dataManager, IJigsawPuzzleManager* jigsawPuzzleManager,
                 IPictureCollectionManager* pictureCollectionManager, IStorageManager* storageManager,
                 ICurrencyManager* currencyManager, IItemManager* itemManager,
                 IServicesManager* servicesManager, ISaveManager* saveManager,
                 IPopupManager* popupManager, ISlotManager* slotManager, IAdsManager* adsManager,
                 IAudioManager* audioManager, IPrivacyPolicyManager* privacyPolicyManager,
                 IMissionManager* missionManager, INotificationsManager* notificationsManager);
  ~ManagerHandler();
  ManagerHandler(const ManagerHandler&) = delete;
  ManagerHandler& operator=(const ManagerHandler&) = delete;

  // The registry the boot built, or nullptr before that.
  static ManagerHandler* Instance();

  IDataManager* DataManager() const { return dataManager_; }
  IJigsawPuzzleManager* JigsawPuzzleManager() const { return jigsawPuzzleManager_; }
  IPictureCollectionManager* PictureCollectionManager() const { return pictureCollectionManager_; }
  IStorageManager* StorageManager() const { return storageManager_; }
  ICurrencyManager* CurrencyManager() const { return currencyManager_; }
  IItemManager* ItemManager() const { return itemManager_; }
  IRemoteConfigManager* RemoteConfigManager() const { return remoteConfigManager_; }
  ISaveManager* SaveManager() const { return saveManager_; }
  IPopupManager* PopupManager() const { return popupManager_; }
  ISlotManager* SlotManager() const { return slotManager_; }
  IAdsManager* AdsManager() const { return adsManager_; }
  IAudioManager* AudioManager() const { return audioManager_; }
  IAnalyticsManager* AnalyticsManager() const { return analyticsManager_; }
  IPrivacyPolicyManager* PrivacyPolicyManager() const { return privacyPolicyManager_; }
  IMissionManager* MissionManager() const { return missionManager_; }
  INotificationsManager* NotificationManager() const { return notificationManager_; }

 private:
  IDataManager* dataManager_ = nullptr;
  IJigsawPuzzleManager* jigsawPuzzleManager_ = nullptr;
  IPictureCollectionManager* pictureCollectionManager_ = nullptr;
  IStorageManager* storageManager_ = nullptr;
  ICurrencyManager* currencyManager_ = nullptr;
  IItemManager* itemManager_ = nullptr;
  IRemoteConfigManager* remoteConfigManager_ = nullptr;
  ISaveManager* saveManager_ = nullptr;
  IPopupManager* popupManager_ = nullptr;
  ISlotManager* slotManager_ = nullptr;
  IAdsManager* adsManager_ = nullptr;
  IAudioManager* audioManager_ = nullptr;
  IAnalyticsManager* analyticsManager_ = nullptr;
  IPrivacyPolicyManager* privacyPolicyManager_ = nullptr;
  IMissionManager* missionManager_ = nullptr;
  INotificationsManager* notificationManager_ = nullptr;
};

}  // namespace game
