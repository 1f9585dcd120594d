// The local-notifications service the game talks to: the runtime permission, notification
// channels, scheduling a notification for a local date-time, and cancelling everything scheduled
// or shown. Permission answers arrive later, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sdk {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // default importance
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string channelId;
  std::string smallIcon;
  std::string largeIcon;
  // When it falls due: microseconds since the epoch on the local clock.
  std::int64_t fireTimeLocalMicros = 0;
};

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual bool IsPermissionGranted(const std::string& permission) const = 0;
  // Exactly one of the callbacks runs, on a later frame.
  virtual void RequestPermission(const std::string& permission, std::function<void()> onGranted,
                                 std::function<void()> onDenied) = 0;
  virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
  // Returns the notification's id (0 when it was refused, e.g. for an unknown channel).
  virtual int SendNotification(const LocalNotification& notification) = 0;
  virtual void CancelAllNotifications() = 0;
};

}  // namespace sdk
