/*
 * Picks the configuration URL, treating empty text like an absent one, so an empty command-line
 * option falls through to the environment variable.
 */
#include "sdk/remote_config/RemoteConfigUrl.h"

#include <cstdlib>

namespace sdk {

std::optional<std::string> RemoteConfigUrlFromEnvironment() {
  const char* value = std::getenv(kRemoteConfigUrlVariable);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> ResolveRemoteConfigUrl(const std::optional<std::string>& commandLineUrl) {
  if (commandLineUrl && !commandLineUrl->empty()) return commandLineUrl;
  return RemoteConfigUrlFromEnvironment();
}

}  // namespace sdk
