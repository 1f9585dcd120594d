// The desktop's local-notifications service. A permission request is answered on the next frame:
// granted, unless the settings deny it; a grant is remembered. Channels and the schedule persist
// in the data folder (notifications/schedule.json), so they outlive the process. While the game
// runs, each frame hands every notification that has fallen due (local clock) to the desktop
// notifier and drops it from the schedule. Notifications that fell due while the game was not
// running are dropped at start: nobody was there to show them.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Scheduler.h"
#include "engine/time/TimeSource.h"
#include "sdk/notifications/DesktopNotifier.h"
#include "sdk/notifications/LocalNotifications.h"
#include "sdk/notifications/NotificationSettings.h"

namespace sdk {

class LocalNotificationService final : public ILocalNotifications {
 public:
  struct Scheduled {
    int id = 0;
    LocalNotification notification;
  };

  // Everything given must outlive the service.
  LocalNotificationService(std::filesystem::path dataFolder, const engine::TimeSource& time,
                           engine::Scheduler& scheduler, IDesktopNotifier& desktop,
                           NotificationSettings settings = {}, std::string appName = "Starspin");
  ~LocalNotificationService() override;
  LocalNotificationService(const LocalNotificationService&) = delete;
  LocalNotificationService& operator=(const LocalNotificationService&) = delete;

  bool IsPermissionGranted(const std::string& permission) const override;
  void RequestPermission(const std::string& permission, std::function<void()> onGranted,
                         std::function<void()> onDenied) override;
  void RegisterNotificationChannel(const NotificationChannel& channel) override;
  int SendNotification(const LocalNotification& notification) override;
  void CancelAllNotifications() override;

  const std::vector<Scheduled>& Schedule() const { return scheduled_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  std::filesystem::path ScheduleFile() const;

 private:
  void DeliverDue();
  void Load();
  void Persist() const;

  std::filesystem::path dataFolder_;
  const engine::TimeSource& time_;
  engine::Scheduler& scheduler_;
  IDesktopNotifier& desktop_;
  NotificationSettings settings_;
  std::string appName_;
  int ticker_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for answers posted to a later frame
  int nextId_ = 1;
  std::vector<std::string> grantedPermissions_;
  std::vector<NotificationChannel> channels_;
  std::vector<Scheduled> scheduled_;
};

}  // namespace sdk
