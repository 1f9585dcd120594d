// How the local-notifications stand-in behaves, from `--notifications SETTINGS` or the
// STARSPIN_NOTIFICATIONS environment variable: comma-separated key=value pairs.
//   permission=granted   (default) a permission request is granted
//   permission=denied    requests are denied and an earlier grant no longer counts
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

inline constexpr const char* kNotificationsEnvironmentVariable = "STARSPIN_NOTIFICATIONS";

struct NotificationSettings {
  bool permissionDenied = false;
};

// False (and `error` says why) for text it cannot read; `settings` is then unchanged.
bool ParseNotificationSettings(std::string_view text, NotificationSettings& settings, std::string& error);
// The option's text, else the environment's, else the defaults; unreadable text logs a warning
// and gives the defaults.
NotificationSettings ResolveNotificationSettings(const std::optional<std::string>& option);

}  // namespace sdk
