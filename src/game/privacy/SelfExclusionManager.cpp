/*
 * Works out whether this device is blocked now. The device's entry is looked up in the remote
 * list, its start date is parsed to a UTC day, and start and end are compared with the current
 * time in whole seconds. The result is kept in two fields that the getters read, so they answer
 * from the last check and do not follow the clock.
 */
#include "game/privacy/SelfExclusionManager.h"

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "game/config/SelfExclusionData.h"
#include "game/privacy/ExclusionDate.h"

namespace game {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// The result points into `list` and is valid only as long as that list is.
const SelfExclusionData* FirstEntryFor(const std::vector<SelfExclusionData>& list, const std::string& deviceId) {
  for (const SelfExclusionData& entry : list)
    if (entry.DeviceId() == deviceId) return &entry;
  return nullptr;
}

// Whole Unix seconds; the bounds are whole seconds, so comparing them with "now" needs only to
// know whether "now" lies past its whole second. Kept in seconds so that any duration and any
// year up to 9999 fit.
struct UtcSeconds {
  std::int64_t wholeSeconds = 0;
  bool hasFraction = false;
};

// floor rounds down, so 12:00:00.250 gives the second 12:00:00 with hasFraction set.
UtcSeconds ToUtcSeconds(engine::UtcTime time) {
  const auto whole = std::chrono::floor<std::chrono::seconds>(time);
  return {whole.time_since_epoch().count(), whole != time};
}

}  // namespace

void SelfExclusionManager::UpdateUserBlock(IRemoteConfigManager* remoteConfig, IPrivacyPolicyManager* privacyPolicy) {
  if (!remoteConfig || !privacyPolicy) {
    engine::Log::Warning(std::string(kLogTag) +
                         "The check needs the remote configuration and the privacy manager; nobody is excluded");
    return;
  }
  const SelfExclusionData* entry = FirstEntryFor(remoteConfig->SelfExcludedPlayers(), privacyPolicy->DeviceId());
  if (!entry) return;

  const auto startDay = ParseExclusionStartDate(entry->StartDate());
  if (!startDay) {
    engine::Log::Warning(std::string(kLogTag) + "The start date \"" + entry->StartDate() +
                         "\" of this device's entry is in none of the forms MM/dd/yyyy, MM-dd-yyyy, "
                         "MM.dd.yyyy; the device is not excluded");
    isExcluded_ = false;
    return;
  }

  // Widened to 64 bits before multiplying. For 10 March 2025 this is 20157 * 86400 = 1741564800; 7
  // days more make the end 1742169600, 17 March 00:00 UTC.
  const std::int64_t start = static_cast<std::int64_t>(startDay->time_since_epoch().count()) * kSecondsPerDay;
  const std::int64_t end = start + static_cast<std::int64_t>(entry->DurationInDays()) * kSecondsPerDay;
  const UtcSeconds now = ToUtcSeconds(time_.UtcNow());
  // The end itself still counts: 17 March 00:00:00.000 is blocked, 00:00:00.001 is not, though
  // both have the same whole second. The start needs no such test, since a fraction only moves
  // "now" further past it.
  const bool atMostEnd = now.wholeSeconds < end || (now.wholeSeconds == end && !now.hasFraction);
  const bool atLeastStart = now.wholeSeconds >= start;
  isExcluded_ = atMostEnd && atLeastStart;
  // Cleared first, so that a day from an earlier check does not outlast a block that is over.
  endDay_.reset();
  if (isExcluded_) endDay_ = *startDay + std::chrono::days(entry->DurationInDays());

  if (isExcluded_) {
    engine::Log::Info(std::string(kLogTag) + "This device is excluded from " + entry->StartDate() + " for " +
                      std::to_string(entry->DurationInDays()) + " days");
  }
}

}  // namespace game
