// How the simulated ad network behaves, read from a settings text such as
//   "fill=1.0,load_ms=1000,show_fail=0,length_s=5,banner_fail=0"
// (the --ads option, or the STARSPIN_ADS environment variable). Keys:
//   fill         chance in [0, 1] that a load is filled (else "no fill")
//   load_ms      milliseconds from a load request to its result
//   show_fail    chance in [0, 1] that showing a full-screen ad fails
//   length_s     seconds a full-screen ad runs before it can be closed (rewards need all of it)
//   banner_fail  chance in [0, 1] that a banner load fails
//   init_ms      milliseconds an ad unit takes to initialise (0: the next frame)
//   capped       placement names reported as capped, separated by '|'
// A bad entry is logged and leaves that setting at its default.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace sdk {

struct AdNetworkSettings {
  double fill = 1.0;
  std::int64_t loadMillis = 1000;
  double showFail = 0.0;
  double lengthSeconds = 5.0;
  double bannerFail = 0.0;
  std::int64_t initMillis = 0;
  std::set<std::string> cappedPlacements;

  // The defaults with every good entry of `text` applied.
  static AdNetworkSettings Parse(std::string_view text);
};

inline constexpr const char* kAdsSettingsEnvironmentVariable = "STARSPIN_ADS";

// The option's text when given, else the environment variable's, else the defaults.
AdNetworkSettings ResolveAdNetworkSettings(const std::optional<std::string>& optionText);

// An application key is 9 lowercase hexadecimal characters.
bool IsValidAdAppKey(std::string_view appKey);

}  // namespace sdk
