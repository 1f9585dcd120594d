// The remote-configuration service the game reads its tuning documents from: settings, default
// values, fetching the server's values, activating what was fetched, the last fetch's status and
// time, and the current value of a key as text. A key's current value is its activated value, else
// its default, else empty text.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/time/TimeSource.h"

namespace sdk {

struct RemoteConfigSettings {
  // Time limit of one fetch; 0 means the service's own default (kDefaultFetchTimeoutMs).
  std::uint64_t fetchTimeoutMs = 0;
  // A fetch without its own cache expiry reuses values fetched less than this long ago.
  std::uint64_t minimumFetchIntervalMs = 0;
  // Where the values come from (http, https or file); none means nothing is ever fetched.
  std::optional<std::string> url;

  static constexpr std::uint64_t kDefaultFetchTimeoutMs = 60'000;
};

enum class LastFetchStatus { NoFetchYet, Success, Failure };

const char* LastFetchStatusName(LastFetchStatus status);

struct RemoteConfigFetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  // When the values now held as fetched were fetched; none before the first successful fetch.
  std::optional<engine::UtcTime> fetchTime;
};

// Key and value text, in the order given.
using RemoteConfigDefaults = std::vector<std::pair<std::string, std::string>>;

class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  virtual const RemoteConfigSettings& ConfigSettings() const = 0;
  virtual engine::Task<> SetConfigSettingsAsync(RemoteConfigSettings settings) = 0;
  // Replaces all default values.
  virtual engine::Task<> SetDefaultsAsync(RemoteConfigDefaults defaults) = 0;
  // Fetches the server's values unless values fetched less than `cacheExpiration` ago are held.
  // The outcome is read from Info(); the task itself does not fail.
  virtual engine::Task<> FetchAsync(std::chrono::milliseconds cacheExpiration) = 0;
  // As above with the settings' minimum fetch interval as the cache expiry.
  virtual engine::Task<> FetchAsync() = 0;
  // Makes the fetched values the active ones; true when that changed anything.
  virtual engine::Task<bool> ActivateAsync() = 0;
  virtual RemoteConfigFetchInfo Info() const = 0;
  // Empty text when the key has neither an activated nor a default value.
  virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace sdk
