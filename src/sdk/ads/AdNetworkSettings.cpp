/*
 * Reads the simulated network's settings from comma-separated key=value text, starting from the
 * defaults and changing one member per accepted entry. A rejected entry is logged and skipped, and
 * parsing goes on with the next. The text comes from the option if given, else from the
 * environment.
 */
#include "sdk/ads/AdNetworkSettings.h"

#include <charconv>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"

namespace sdk {
namespace {

constexpr const char* kTag = "[AdNetwork] ";

// Strips spaces and tabs only. The result is a view into the caller's text, so it must not outlive
// it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

using engine::ParseNumber;

void Reject(std::string_view entry, std::string_view why) {
  engine::Log::Warning(std::string(kTag) + "Ignoring ads setting '" + std::string(entry) + "': " +
                       std::string(why));
}

// Both bounds are accepted, and the target is written only after the check, so `fill=1.5` leaves
// the earlier value in place.
void ApplyChance(double& target, std::string_view entry, std::string_view value) {
  const auto number = ParseNumber<double>(value);
  if (!number || *number < 0.0 || *number > 1.0) return Reject(entry, "needs a number from 0 to 1");
  target = *number;
}

void ApplyMillis(std::int64_t& target, std::string_view entry, std::string_view value) {
  const auto number = ParseNumber<std::int64_t>(value);
  if (!number || *number < 0) return Reject(entry, "needs a whole number of milliseconds, 0 or more");
  target = *number;
}

}  // namespace

// Entries apply in order, so the last good one wins: `fill=0.5,fill=2` ends with 0.5 because the
// second is rejected.
AdNetworkSettings AdNetworkSettings::Parse(std::string_view text) {
  AdNetworkSettings settings;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = Trim(text.substr(0, comma));
    // The last entry needs its own case: npos + 1 wraps to 0, which would bring back the same text
    // and loop forever.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    // Blank entries, as left by a trailing comma, are skipped without a warning.
    if (entry.empty()) continue;
    const std::size_t equals = entry.find('=');
    if (equals == std::string_view::npos) {
      Reject(entry, "expected key=value");
      continue;
    }
    const std::string_view key = Trim(entry.substr(0, equals));
    const std::string_view value = Trim(entry.substr(equals + 1));
    if (key == "fill") {
      ApplyChance(settings.fill, entry, value);
    } else if (key == "show_fail") {
      ApplyChance(settings.showFail, entry, value);
    } else if (key == "banner_fail") {
      ApplyChance(settings.bannerFail, entry, value);
    } else if (key == "load_ms") {
      ApplyMillis(settings.loadMillis, entry, value);
    } else if (key == "init_ms") {
      ApplyMillis(settings.initMillis, entry, value);
    } else if (key == "length_s") {
      const auto number = ParseNumber<double>(value);
      if (!number || *number < 0.0 || *number > 600.0) {
        Reject(entry, "needs a number of seconds from 0 to 600");
      } else {
        settings.lengthSeconds = *number;
      }
    } else if (key == "capped") {
      // Clearing first makes a later `capped` replace an earlier one, and lets `capped=` empty the
      // set. Blank names are dropped, so `a||b` gives a and b. Names are copied into the set
      // because the views point into the parsed text.
      settings.cappedPlacements.clear();
      std::string_view names = value;
      while (!names.empty()) {
        const std::size_t bar = names.find('|');
        const std::string_view name = Trim(names.substr(0, bar));
        if (!name.empty()) settings.cappedPlacements.emplace(name);
        names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
      }
    } else {
      Reject(entry, "unknown key");
    }
  }
  return settings;
}

// An option that is given but empty still wins: it yields the defaults and the environment is not
// consulted.
AdNetworkSettings ResolveAdNetworkSettings(const std::optional<std::string>& optionText) {
  if (optionText) return AdNetworkSettings::Parse(*optionText);
  if (const char* environment = std::getenv(kAdsSettingsEnvironmentVariable)) {
    return AdNetworkSettings::Parse(environment);
  }
  return AdNetworkSettings{};
}

// Uppercase digits are refused: `0123abcde` passes, `0123ABCDE` does not.
bool IsValidAdAppKey(std::string_view appKey) {
  if (appKey.size() != 9) return false;
  for (char c : appKey) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace sdk
