/*
 * Downloads configuration values on a worker thread and serves them by key. FetchAsync may answer
 * from the cache or give up early; otherwise the worker's result is posted to the scheduler, where
 * CompleteFetch puts it in the fetched set. ActivateAsync copies that set to the activated one,
 * and GetValue reads only the activated set and the defaults, so fetched values stay invisible
 * until they are activated. Both sets are saved through the store and loaded again at
 * construction.
 */
#include "sdk/remote_config/CurlRemoteConfigService.h"

#include <map>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "sdk/remote_config/FetchedDocuments.h"
#include "sdk/remote_config/RemoteConfigStore.h"
#include "sdk/remote_config/UrlFetch.h"

namespace sdk {
namespace {

constexpr const char* kTag = "[RemoteConfigService] ";

}  // namespace

// Everything a fetch completion touches; completions reach it through a weak pointer, so one that
// arrives after the service is gone does nothing.
struct CurlRemoteConfigService::State {
  State(const std::filesystem::path& dataFolder, const engine::TimeSource& timeSource,
        RemoteConfigSettings initialSettings)
      : store(dataFolder), time(timeSource), settings(std::move(initialSettings)),
        fetched(store.LoadFetched()), activated(store.LoadActivated()) {}

  // A failed download or an unreadable body changes only the status; the fetched set and its time
  // are replaced only once parsing has succeeded.
  void CompleteFetch(const std::string& url, const UrlFetchResult& result) {
    if (!result.ok) {
      engine::Log::Error(std::string(kTag) + "Fetch from " + url + " failed: " + result.error);
      lastFetchStatus = LastFetchStatus::Failure;
      return;
    }
    std::string error;
    auto documents = ParseFetchedDocuments(result.body, error);
    if (!documents) {
      engine::Log::Error(std::string(kTag) + "Fetch from " + url + " failed: " + error +
                         "; the values held before are kept");
      lastFetchStatus = LastFetchStatus::Failure;
      return;
    }
    // Replaces the whole set, so a key absent from the new documents is gone from the fetched
    // values.
    fetched.values = std::move(*documents);
    fetched.fetchTimeUnix = engine::ToUnixSeconds(time.UtcNow());
    store.SaveFetched(fetched);
    lastFetchStatus = LastFetchStatus::Success;
    engine::Log::Info(std::string(kTag) + "Fetched " + std::to_string(fetched.values.size()) +
                      " values from " + url);
  }

  // Declared ahead of fetched and activated, which are loaded from it: members are initialised in
  // declaration order.
  RemoteConfigStore store;
  const engine::TimeSource& time;
  RemoteConfigSettings settings;
  std::map<std::string, std::string> defaults;
  RemoteConfigValueSet fetched;
  RemoteConfigValueSet activated;
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
};

const char* LastFetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::NoFetchYet: return "NoFetchYet";
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
  }
  return "Unknown";
}

CurlRemoteConfigService::CurlRemoteConfigService(const std::filesystem::path& dataFolder,
                                                 const engine::TimeSource& time,
                                                 RemoteConfigSettings settings,
                                                 engine::Scheduler* scheduler)
    : state_(std::make_shared<State>(dataFolder, time, std::move(settings))),
      scheduler_(scheduler),
      abort_(std::make_shared<std::atomic<bool>>(false)) {
  EnsureCurlInitialised();
}

CurlRemoteConfigService::~CurlRemoteConfigService() {
  // Raised before the join, so a worker that finishes from now on returns without posting its
  // result.
  abort_->store(true);
  JoinFetchWorkers();
}

void CurlRemoteConfigService::JoinFetchWorkers() {
  for (auto& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
  workers_.clear();
}

const RemoteConfigSettings& CurlRemoteConfigService::ConfigSettings() const { return state_->settings; }

engine::Task<> CurlRemoteConfigService::SetConfigSettingsAsync(RemoteConfigSettings settings) {
  state_->settings = std::move(settings);
  return engine::CompletedTask();
}

engine::Task<> CurlRemoteConfigService::SetDefaultsAsync(RemoteConfigDefaults defaults) {
  // New defaults replace the earlier ones as a whole; they are not merged.
  state_->defaults.clear();
  for (auto& [key, value] : defaults) state_->defaults[key] = std::move(value);
  return engine::CompletedTask();
}

engine::Task<> CurlRemoteConfigService::FetchAsync() {
  return FetchAsync(std::chrono::milliseconds(state_->settings.minimumFetchIntervalMs));
}

// The task carries no outcome: it completes after a failure too, and callers learn the result from
// Info().
engine::Task<> CurlRemoteConfigService::FetchAsync(std::chrono::milliseconds cacheExpiration) {
  State& state = *state_;
  // An expiration of zero skips the cache and goes on to the download.
  if (state.fetched.fetchTimeUnix && cacheExpiration.count() > 0) {
    const double age = engine::ToUnixSeconds(state.time.UtcNow()) - *state.fetched.fetchTimeUnix;
    // With an expiration of 60000 ms, values fetched 45 s ago give 45000 and are reused; at 60 s
    // they are fetched again. A negative age, from a clock set back, also leads to a new fetch.
    if (age >= 0 && age * 1000.0 < static_cast<double>(cacheExpiration.count())) {
      // Reusing cached values counts as a success, even when the previous attempt had failed.
      state.lastFetchStatus = LastFetchStatus::Success;
      return engine::CompletedTask();
    }
  }
  if (!state.settings.url || state.settings.url->empty()) {
    engine::Log::Info(std::string(kTag) + "No remote configuration URL; nothing fetched");
    state.lastFetchStatus = LastFetchStatus::Failure;
    return engine::CompletedTask();
  }
  engine::Scheduler* scheduler = scheduler_ ? scheduler_ : engine::Scheduler::Current();
  if (!scheduler) {
    engine::Log::Error(std::string(kTag) + "No frame loop to complete a fetch on; nothing fetched");
    state.lastFetchStatus = LastFetchStatus::Failure;
    return engine::CompletedTask();
  }

  const std::string url = *state.settings.url;
  const std::uint64_t timeoutMs = state.settings.fetchTimeoutMs > 0
                                      ? state.settings.fetchTimeoutMs
                                      : RemoteConfigSettings::kDefaultFetchTimeoutMs;
  engine::TaskCompletionSource<> completion;
  // Weak, so a download still under way does not keep the state alive once the service is gone.
  std::weak_ptr<State> weakState = state_;
  // The callback captures this without using it, which holds it for as long as the callback
  // exists.
  auto work = scheduler->BeginExternalWork();
  workers_.push_back(StartUrlFetch(
      url, timeoutMs, abort_, [url, abort = abort_, scheduler, weakState, completion, work](UrlFetchResult result) {
        if (abort->load()) return;  // the service is going away; nobody waits for this any more
        // State has no lock, so the worker never touches it; the result is handed to the
        // scheduler, which applies it.
        scheduler->Post([url, result = std::move(result), weakState, completion]() mutable {
          if (auto live = weakState.lock()) live->CompleteFetch(url, result);
          // Set after CompleteFetch, so whoever awaits the task already sees the new status and
          // values.
          completion.TrySetResult();
        });
      }));
  return completion.GetTask();
}

engine::Task<bool> CurlRemoteConfigService::ActivateAsync() {
  State& state = *state_;
  // False means nothing changed: either no fetch has ever succeeded or the fetched set is already
  // active.
  if (!state.fetched.fetchTimeUnix || state.fetched == state.activated) {
    return engine::FromResult(false);
  }
  // Copied rather than moved, because FetchAsync still needs the fetch time for its cache check.
  state.activated = state.fetched;
  state.store.SaveActivated(state.activated);
  return engine::FromResult(true);
}

RemoteConfigFetchInfo CurlRemoteConfigService::Info() const {
  RemoteConfigFetchInfo info;
  info.lastFetchStatus = state_->lastFetchStatus;
  if (state_->fetched.fetchTimeUnix) info.fetchTime = engine::FromUnixSeconds(*state_->fetched.fetchTimeUnix);
  return info;
}

// An activated value wins over a default even when it is empty. An unknown key gives an empty
// string, which callers cannot tell from a value that is empty.
std::string CurlRemoteConfigService::GetValue(const std::string& key) const {
  if (auto active = state_->activated.values.find(key); active != state_->activated.values.end()) {
    return active->second;
  }
  if (auto fallback = state_->defaults.find(key); fallback != state_->defaults.end()) {
    return fallback->second;
  }
  return {};
}

}  // namespace sdk
