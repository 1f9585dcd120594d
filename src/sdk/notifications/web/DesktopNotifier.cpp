// In the browser no helper program shows notifications, and a page cannot show reminders once it
// is closed: the browser build keeps reminders off (its permission is refused), so nothing reaches
// here; should anything, it is dropped with one line.
#include "sdk/notifications/DesktopNotifier.h"

#include "engine/platform/Log.h"

namespace sdk {

NotifySendNotifier::~NotifySendNotifier() = default;

void NotifySendNotifier::Show(const std::string&, const std::string& title, const std::string&,
                              const std::string&) {
  engine::Log::Info("[Notifications] Reminders are off in the browser; not shown: " + title);
}

void NotifySendNotifier::Poll() {}

}  // namespace sdk
