// The starspin command line. Each option is one row of the table in AppOptions.cpp: its name, the
// value it takes (if any), its help line and how it sets AppOptions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct AppOptions {
  std::string dataDir;       // empty: the per-user folder
  std::string contentDir;    // empty: found as game/core/ContentFolder.h says
  bool headless = false;
  std::optional<int> frames;  // run this many frames, then exit
  std::string screenshot;     // PNG of the last frame
  std::string script;         // input script to run against the scene, then exit
  std::string dump;           // the scene as JSON after the last frame
  std::optional<std::uint64_t> seed;
  std::string remoteConfigUrl;  // empty: STARSPIN_REMOTE_CONFIG_URL, else no fetch
  std::optional<std::string> adsSettings;  // the ad network's behaviour; none: STARSPIN_ADS, else defaults
  std::optional<std::string> notificationSettings;  // none: STARSPIN_NOTIFICATIONS, else granted
  // --autoplay[=SETTINGS]: the player bot plays (settings as game/autoplay/AutoplaySettings.h)
  std::optional<std::string> autoplay;
  bool demo = false;            // the engine demonstration scene instead of the game
  bool printDeviceId = false;
  bool verbose = false;  // every log line on the console, not only warnings and errors
  bool help = false;
};

struct ParsedOptions {
  AppOptions options;
  std::string error;  // empty when the command line was understood
  bool Ok() const { return error.empty(); }
};

// `args` without the program name.
ParsedOptions ParseAppOptions(const std::vector<std::string_view>& args);
ParsedOptions ParseAppOptions(int argc, const char* const* argv);

// The usage text (`--help`, and after an unknown option).
std::string Usage(std::string_view program = "starspin");

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitScript = 3;  // the input script could not be read or a command failed,
                                       // or a screen did not answer the player bot
inline constexpr int kExitStalled = 4;  // the player bot could not go on (nothing to do, no refill)

}  // namespace app
