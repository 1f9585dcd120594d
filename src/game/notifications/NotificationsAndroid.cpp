/*
 * Forwards permission, channel and sending calls to the notification plugin, filling in the game's
 * fixed channel and icons. It keeps no state of its own beyond the two references, and both
 * sending methods end in the same plugin call.
 */
#include "game/notifications/NotificationsAndroid.h"

namespace game {

NotificationsAndroid::NotificationsAndroid(sdk::ILocalNotifications& plugin, const engine::TimeSource& time)
    : plugin_(plugin), time_(time) {}

void NotificationsAndroid::RequestAuthorization(std::function<void(bool)> callback) {
  // Each handler holds its own copy of the callback, because the answer arrives after this method
  // has returned.
  auto onGranted = [callback] {
    if (callback) callback(true);
  };
  auto onDenied = [callback] {
    if (callback) callback(false);
  };
  plugin_.RequestPermission(PERMISSION_VALUE, onGranted, onDenied);
}

bool NotificationsAndroid::IsPermissionGranted() const { return plugin_.IsPermissionGranted(PERMISSION_VALUE); }

void NotificationsAndroid::RegisterNotificationChannel() {
  plugin_.RegisterNotificationChannel({DEFAULT_CHANNEL_ID, kChannelName, kChannelDescription, 3});
}

void NotificationsAndroid::SendNotification(const std::string& title, const std::string& description,
                                            std::int64_t fireTimeLocalMicros) {
  plugin_.SendNotification({title, description, DEFAULT_CHANNEL_ID, kSmallIcon, kLargeIcon, fireTimeLocalMicros});
}

void NotificationsAndroid::SendNotificationInHours(const std::string& title, const std::string& description,
                                                   int hoursFromNow) {
  constexpr std::int64_t kMicrosPerHour = 3'600'000'000;
  // The 64-bit constant keeps the product in 64 bits: 24 hours are 86,400,000,000 microseconds,
  // too many for a 32-bit int.
  SendNotification(title, description, time_.LocalNowMicros() + hoursFromNow * kMicrosPerHour);
}

void NotificationsAndroid::CancelAllNotifications() { plugin_.CancelAllNotifications(); }

}  // namespace game
