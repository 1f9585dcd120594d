// A test double of the remote-configuration service: holds its values in memory, records what the
// game asked of it, and lets a test decide what the next fetch brings (values, a failure, or an
// operation that ends with an exception). Every operation completes at once.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/remote_config/RemoteConfigService.h"

namespace sdk {

// Each stage of the value flow copies a whole map: what a test puts in `serverValues_` reaches
// `fetched_` on a successful fetch, and reaches `active_` only when activated. Calls are recorded
// along the way, so a test can check both the outcome and what was asked for.
class FakeRemoteConfigService final : public IRemoteConfigService {
 public:
  enum class FetchOutcome { Values, Failure, Throws };

  const RemoteConfigSettings& ConfigSettings() const override { return settings_; }
  engine::Task<> SetConfigSettingsAsync(RemoteConfigSettings settings) override {
    settings_ = std::move(settings);
    settingsCalls_.push_back(settings_);
    return engine::CompletedTask();
  }
  engine::Task<> SetDefaultsAsync(RemoteConfigDefaults defaults) override {
    defaults_ = std::move(defaults);
    return engine::CompletedTask();
  }
  // The expiration is recorded but not applied: a second fetch takes the server values again, even
  // when the previous ones are still fresh.
  engine::Task<> FetchAsync(std::chrono::milliseconds cacheExpiration) override {
    fetchExpirations_.push_back(cacheExpiration);
    switch (outcome_) {
      case FetchOutcome::Values:
        // This is a copy, so a SetServerValue made afterwards stays out of sight until the next
        // fetch.
        fetched_ = serverValues_;
        status_ = LastFetchStatus::Success;
        fetchTime_ = fetchTimeToReport_;
        return engine::CompletedTask();
      case FetchOutcome::Failure:
        // `fetched_` and `fetchTime_` keep their earlier contents, so activating after a failure
        // still uses the last successful fetch.
        status_ = LastFetchStatus::Failure;
        return engine::CompletedTask();
      case FetchOutcome::Throws:
        status_ = LastFetchStatus::Failure;
        // The exception travels inside the returned task instead of being thrown from this call.
        // The status is already Failure by then.
        return engine::Task<>::FromException(
            std::make_exception_ptr(std::runtime_error("simulated fetch error")));
    }
    return engine::CompletedTask();
  }
  engine::Task<> FetchAsync() override {
    // Passing through the other overload also records the interval: a minimum interval of 5000
    // adds 5000 ms to `fetchExpirations_`.
    return FetchAsync(std::chrono::milliseconds(settings_.minimumFetchIntervalMs));
  }
  engine::Task<bool> ActivateAsync() override {
    ++activations_;
    // The comparison must come before the assignment, which makes both sides equal. With {a: 1}
    // active and {a: 2} fetched this gives true, and a repeated call gives false, since `fetched_`
    // is kept.
    const bool changed = fetched_.has_value() && active_ != *fetched_;
    if (fetched_) active_ = *fetched_;
    return engine::FromResult(changed);
  }
  RemoteConfigFetchInfo Info() const override { return {status_, fetchTime_}; }
  std::string GetValue(const std::string& key) const override {
    // An activated empty text counts as found and hides the default.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    // The first entry wins when a key is listed twice in the defaults.
    for (const auto& [defaultKey, value] : defaults_)
      if (defaultKey == key) return value;
    return {};
  }

  // What the next fetches bring.
  void SetServerValue(const std::string& key, std::string text) { serverValues_[key] = std::move(text); }
  void SetFetchOutcome(FetchOutcome outcome) { outcome_ = outcome; }
  void SetFetchTimeToReport(engine::UtcTime time) { fetchTimeToReport_ = time; }
  // Values activated earlier (as from a previous launch).
  void SetActiveValue(const std::string& key, std::string text) { active_[key] = std::move(text); }

  const RemoteConfigDefaults& Defaults() const { return defaults_; }
  const std::vector<RemoteConfigSettings>& SettingsCalls() const { return settingsCalls_; }
  const std::vector<std::chrono::milliseconds>& FetchExpirations() const { return fetchExpirations_; }
  int Activations() const { return activations_; }

 private:
  RemoteConfigSettings settings_;
  std::vector<RemoteConfigSettings> settingsCalls_;
  RemoteConfigDefaults defaults_;
  std::map<std::string, std::string> serverValues_;
  // Empty until a fetch succeeds. That differs from a fetched empty map, which clears the active
  // values on activation.
  std::optional<std::map<std::string, std::string>> fetched_;
  std::map<std::string, std::string> active_;
  FetchOutcome outcome_ = FetchOutcome::Values;
  LastFetchStatus status_ = LastFetchStatus::NoFetchYet;
  std::optional<engine::UtcTime> fetchTime_;
  engine::UtcTime fetchTimeToReport_{};
  std::vector<std::chrono::milliseconds> fetchExpirations_;
  int activations_ = 0;
};

}  // namespace sdk
