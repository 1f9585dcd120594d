// Reminder notifications (a scene component). Every start cancels what an earlier run scheduled;
// each time the app goes to the background it schedules, while the player's switch is on and the
// permission granted, up to three reminders: coins refilled (while the refill runs), absent a day
// (always), chests waiting (a day and a half, while a chest stands on an unlocked cell). The first
// start asks for the permission during loading; the settings switch asks again or toggles. A
// launch the self-exclusion gate closed reminds of nothing (BlockReminders).
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/time/TimeSource.h"
#include "game/core/ManagerInterfaces.h"
#include "game/notifications/NotificationsAndroid.h"
#include "sdk/notifications/LocalNotifications.h"

namespace game {

class NotificationsManager final : public engine::Component, public INotificationsManager, public IManager {
 public:
  static constexpr const char* kCoinsTitle = "Coin bar is full!";
  static constexpr const char* kCoinsText =
      "Your coins have refilled. Come back and spin, spin, spin!";
  static constexpr const char* kAbsentTitle = "We are missing you...";
  static constexpr const char* kAbsentText = "Your zodiac pictures are waiting for their next pieces. Come back and spin!";
  static constexpr const char* kChestsTitle = "They are waiting to be opened";
  static constexpr const char* kChestsText =
      "The chests on your board hold real treasure! Open them all to reveal your pictures.";

  // `plugin` is the local-notifications service and `time` the calendar (local) clock; both must
  // outlive the manager. Without a service the manager does nothing (one warning at Init); without
  // a time source it uses the system's.
  explicit NotificationsManager(sdk::ILocalNotifications* plugin = nullptr, const engine::TimeSource* time = nullptr);
  ~NotificationsManager() override;

  // Keeps the collaborators, creates the wrapper and cancels every notification.
  void Init(ISaveManager* saveManager, IStorageManager* storageManager, ICurrencyManager* currencyManager,
            IAdsManager* adsManager);
  // On a first launch asks for the notification permission; then marks itself initialised.
  engine::Task<> Load(engine::CancellationToken ct) override;

  bool IsNotificationsOn() const override;
  void EnableNotification(Callback permissionCallback) override;

  // The app went to the background (true) or came back (false).
  void OnApplicationPause(bool pauseStatus);

  // The game stays closed for this run: cancels every notification, and pauses schedule none.
  void BlockReminders();

  bool IsInit() const { return isInit_; }
  bool AreRemindersBlocked() const { return remindersBlocked_; }

 private:
  void AskForNotificationAuthorization(Callback callback);
  void SetNotificationOn(bool isOn);
  void ScheduleReminders();

  sdk::ILocalNotifications* plugin_;
  const engine::TimeSource* time_;
  std::unique_ptr<engine::TimeSource> ownedTime_;
  std::unique_ptr<NotificationsAndroid> _androidNotification;
  ISaveManager* _saveManager = nullptr;
  IStorageManager* _storageManager = nullptr;
  ICurrencyManager* _currencyManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  bool isInit_ = false;
  bool remindersBlocked_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for permission answers
};

}  // namespace game
