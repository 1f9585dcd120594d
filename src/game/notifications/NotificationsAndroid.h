// The game's wrapper over the local-notifications service: the notification permission, the one
// channel every reminder is sent on, and sending at a local date-time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/time/TimeSource.h"
#include "sdk/notifications/LocalNotifications.h"

namespace game {

class NotificationsAndroid {
 public:
  static constexpr const char* PERMISSION_VALUE = "android.permission.POST_NOTIFICATIONS";
  static constexpr const char* DEFAULT_CHANNEL_ID = "default_channel";
  static constexpr const char* kChannelName = "Default Channel";
  static constexpr const char* kChannelDescription = "Reminders to come back and play";
  static constexpr const char* kSmallIcon = "icon_small";
  static constexpr const char* kLargeIcon = "icon_large";

  // Both must outlive the wrapper.
  NotificationsAndroid(sdk::ILocalNotifications& plugin, const engine::TimeSource& time);

  // Asks for the permission; `callback` gets the answer (true: granted) on a later frame.
  void RequestAuthorization(std::function<void(bool)> callback);
  bool IsPermissionGranted() const;
  void RegisterNotificationChannel();
  // `fireTimeLocalMicros`: a local date-time, microseconds since the epoch.
  void SendNotification(const std::string& title, const std::string& description, std::int64_t fireTimeLocalMicros);
  void SendNotificationInHours(const std::string& title, const std::string& description, int hoursFromNow);
  void CancelAllNotifications();

 private:
  sdk::ILocalNotifications& plugin_;
  const engine::TimeSource& time_;
};

}  // namespace game
