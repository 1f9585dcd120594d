// Shows a notification on the desktop. The real one hands it to the session's notification
// service (org.freedesktop.Notifications) through libnotify's `notify-send`, spawned without a
// shell; it never blocks the frame loop: Poll() collects the finished helpers and logs the ones
// that no service answered.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace sdk {

class IDesktopNotifier {
 public:
  virtual ~IDesktopNotifier() = default;
  virtual void Show(const std::string& appName, const std::string& title, const std::string& text,
                    const std::string& icon) = 0;
  // Called once a frame.
  virtual void Poll() {}
};

class NotifySendNotifier final : public IDesktopNotifier {
 public:
  explicit NotifySendNotifier(std::string program = "notify-send") : program_(std::move(program)) {}
  ~NotifySendNotifier() override;
  NotifySendNotifier(const NotifySendNotifier&) = delete;
  NotifySendNotifier& operator=(const NotifySendNotifier&) = delete;

  void Show(const std::string& appName, const std::string& title, const std::string& text,
            const std::string& icon) override;
  void Poll() override;
  std::size_t Pending() const { return pending_.size(); }

 private:
  struct Running {
    pid_t pid;
    std::string title;
  };
  std::string program_;
  std::vector<Running> pending_;
};

}  // namespace sdk
