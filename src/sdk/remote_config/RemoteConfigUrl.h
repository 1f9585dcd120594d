// Where the remote configuration is fetched from: the `--remote-config URL` option, else the
// STARSPIN_REMOTE_CONFIG_URL environment variable, else nowhere (nothing is fetched).
#pragma once

#include <optional>
#include <string>

namespace sdk {

inline constexpr const char* kRemoteConfigUrlVariable = "STARSPIN_REMOTE_CONFIG_URL";

// The environment variable's value; nullopt when it is unset or empty.
std::optional<std::string> RemoteConfigUrlFromEnvironment();

// The command line's URL when given (and not empty), else the environment's.
std::optional<std::string> ResolveRemoteConfigUrl(const std::optional<std::string>& commandLineUrl);

}  // namespace sdk
