/*
 * Reads notification settings from comma-separated text. ResolveNotificationSettings picks the
 * source and hands its text to ParseNotificationSettings, which cuts off one pair at a time and
 * checks it. A single bad pair rejects the whole text, so settings are never half applied.
 */
#include "sdk/notifications/NotificationSettings.h"

#include <cstdlib>

#include "engine/platform/Log.h"

namespace sdk {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

bool ParseNotificationSettings(std::string_view text, NotificationSettings& settings, std::string& error) {
  // Work goes on in a copy, which reaches the caller only after the last pair has passed. When a
  // key is repeated, the later value wins.
  NotificationSettings parsed = settings;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view pair = Trim(text.substr(0, comma));
    // For "permission=denied, " the comma is at 17, leaving " " for the next round, which trims to
    // nothing and is skipped. Without a comma the rest must become empty, or the loop would never
    // end.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (pair.empty()) continue;
    const std::size_t equals = pair.find('=');
    if (equals == std::string_view::npos) {
      error = "expected key=value, not '" + std::string(pair) + "'";
      return false;
    }
    const std::string_view key = Trim(pair.substr(0, equals));
    const std::string_view value = Trim(pair.substr(equals + 1));
    if (key != "permission") {
      error = "unknown setting '" + std::string(key) + "'";
      return false;
    }
    if (value == "granted") {
      parsed.permissionDenied = false;
    } else if (value == "denied") {
      parsed.permissionDenied = true;
    } else {
      error = "permission must be granted or denied, not '" + std::string(value) + "'";
      return false;
    }
  }
  settings = parsed;
  return true;
}

NotificationSettings ResolveNotificationSettings(const std::optional<std::string>& option) {
  std::optional<std::string> text = option;
  // The environment is read only when no option was given; an unreadable option does not fall back
  // to it.
  if (!text) {
    if (const char* fromEnvironment = std::getenv(kNotificationsEnvironmentVariable)) text = fromEnvironment;
  }
  NotificationSettings settings;
  std::string error;
  if (text && !ParseNotificationSettings(*text, settings, error)) {
    engine::Log::Warning("[Notifications] Ignored the notification settings '" + *text + "': " + error);
  }
  return settings;
}

}  // namespace sdk
