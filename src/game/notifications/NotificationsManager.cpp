/*
 * Schedules reminders as the app goes to the background and keeps the player's notification switch
 * in the save. Init builds the wrapper, Load opens the way for scheduling by setting isInit_, and
 * OnApplicationPause then replaces the scheduled set on each pause. Without a plugin the wrapper
 * stays null, and the methods that need it check for that. Permission answers arrive later and go
 * through SetNotificationOn, which saves at once.
 */
#include "game/notifications/NotificationsManager.h"

#include "engine/platform/Log.h"
#include "game/save/GameSave.h"

namespace game {
namespace {
constexpr const char* kTag = "[NotificationsManager] ";
constexpr std::int64_t kMicrosPerHour = 3'600'000'000;
constexpr std::int64_t kAbsentDelay = 24 * kMicrosPerHour;
constexpr std::int64_t kChestsDelay = 36 * kMicrosPerHour;
}  // namespace

NotificationsManager::NotificationsManager(sdk::ILocalNotifications* plugin, const engine::TimeSource* time)
    : plugin_(plugin), time_(time) {
  if (!time_) {
    ownedTime_ = std::make_unique<engine::RealTimeSource>();
    time_ = ownedTime_.get();
  }
}

NotificationsManager::~NotificationsManager() { *alive_ = false; }

void NotificationsManager::Init(ISaveManager* saveManager, IStorageManager* storageManager,
                                ICurrencyManager* currencyManager, IAdsManager* adsManager) {
  _saveManager = saveManager;
  _storageManager = storageManager;
  _currencyManager = currencyManager;
  _adsManager = adsManager;
  if (!plugin_) {
    engine::Log::Warning(std::string(kTag) + "No notification service; reminders are off for this run");
    return;
  }
  _androidNotification = std::make_unique<NotificationsAndroid>(*plugin_, *time_);
  _androidNotification->CancelAllNotifications();
}

engine::Task<> NotificationsManager::Load(engine::CancellationToken) {
  if (_saveManager && _saveManager->CurrentSave().gameCount == 0) AskForNotificationAuthorization(nullptr);
  isInit_ = true;
  return engine::CompletedTask();
}

bool NotificationsManager::IsNotificationsOn() const {
  // Both conditions are needed, because the player can withdraw the permission in the system
  // settings while the saved switch stays on.
  return _saveManager && _androidNotification && _saveManager->CurrentSave().settings.isNotificationOn &&
         _androidNotification->IsPermissionGranted();
}

void NotificationsManager::AskForNotificationAuthorization(Callback callback) {
  if (!_androidNotification) return;
  if (!_androidNotification->IsPermissionGranted()) {
    // The manager may be destroyed before the answer comes. The weak pointer expires together with
    // alive_, and the answer is then dropped without touching this.
    std::weak_ptr<bool> alive = alive_;
    _androidNotification->RequestAuthorization([this, alive, callback](bool granted) {
      if (alive.expired()) return;
      SetNotificationOn(granted);
      if (callback) callback();
    });
  }
  // Runs whether or not a request was needed, and does not wait for the answer.
  _androidNotification->RegisterNotificationChannel();
}

void NotificationsManager::EnableNotification(Callback permissionCallback) {
  if (!_androidNotification || !_saveManager) {
    // The callback still runs when nothing can be changed, so the caller is not left waiting.
    if (permissionCallback) permissionCallback();
    return;
  }
  if (!_androidNotification->IsPermissionGranted()) {
    // No advert may cover the permission dialog.
    if (_adsManager) _adsManager->BlockAdsShowing(true);
    IAdsManager* ads = _adsManager;
    // The player's answer sets the switch here, so it is not toggled as well. The caller's
    // callback runs while adverts are still blocked.
    AskForNotificationAuthorization([ads, permissionCallback] {
      if (permissionCallback) permissionCallback();
      if (ads) ads->BlockAdsShowing(false);
    });
    return;
  }
  SetNotificationOn(!_saveManager->CurrentSave().settings.isNotificationOn);
  if (permissionCallback) permissionCallback();
}

void NotificationsManager::SetNotificationOn(bool isOn) {
  if (!_saveManager) return;
  _saveManager->CurrentSave().settings.isNotificationOn = isOn;
  _saveManager->Save();
}

void NotificationsManager::BlockReminders() {
  // The flag stops later pauses from scheduling, while the cancel below removes what is already
  // scheduled.
  remindersBlocked_ = true;
  if (_androidNotification) _androidNotification->CancelAllNotifications();
  engine::Log::Info(std::string(kTag) + "Reminders are off: the game stays closed for this run");
}

void NotificationsManager::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus || !isInit_ || remindersBlocked_ || !_androidNotification) return;
  // Cancelling first keeps repeated pauses from piling up duplicates, and clears old reminders
  // even when the switch is now off.
  _androidNotification->CancelAllNotifications();
  if (IsNotificationsOn()) ScheduleReminders();
}

void NotificationsManager::ScheduleReminders() {
  // A pause on Monday at 20:00 puts the absence reminder on Tuesday at 20:00 and the chest
  // reminder on Wednesday at 08:00. The coin time is passed on unchanged, so it must be a local
  // date-time as well, not a duration.
  const std::int64_t now = time_->LocalNowMicros();
  if (_currencyManager && _currencyManager->IsRefilling())
    _androidNotification->SendNotification(kCoinsTitle, kCoinsText, _currencyManager->GetTimeToRestoreFullCoins());
  _androidNotification->SendNotification(kAbsentTitle, kAbsentText, now + kAbsentDelay);
  if (_storageManager && !_storageManager->GetAllChests().empty())
    _androidNotification->SendNotification(kChestsTitle, kChestsText, now + kChestsDelay);
}

}  // namespace game
