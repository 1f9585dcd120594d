// A test double of the analytics service: records every event handed to it, together with
// whether collection was on at that moment, and the collection switches in order.
#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsService.h"

namespace sdk {

class RecordingAnalyticsService final : public IAnalyticsService {
 public:
  struct LoggedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    bool withParameters = true;  // false for an event logged by name alone
    bool collected = false;      // collection was on when it arrived
  };

  explicit RecordingAnalyticsService(bool collectionEnabled = false)
      : collectionEnabled_(collectionEnabled) {}

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    events_.push_back({name, parameters, true, collectionEnabled_});
  }
  void LogEvent(const std::string& name) override {
    events_.push_back({name, {}, false, collectionEnabled_});
  }
  void SetAnalyticsCollectionEnabled(bool enabled) override {
    collectionEnabled_ = enabled;
    switches_.push_back(enabled);
  }
  bool IsAnalyticsCollectionEnabled() const override { return collectionEnabled_; }

  // Everything handed over, collected or not.
  const std::vector<LoggedEvent>& Events() const { return events_; }
  // Only what arrived while collection was on.
  std::vector<LoggedEvent> CollectedEvents() const {
    std::vector<LoggedEvent> collected;
    for (const auto& event : events_)
      if (event.collected) collected.push_back(event);
    return collected;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : events_) names.push_back(event.name);
    return names;
  }
  const std::vector<bool>& CollectionSwitches() const { return switches_; }
  void Clear() { events_.clear(); }

 private:
  bool collectionEnabled_;
  std::vector<LoggedEvent> events_;
  std::vector<bool> switches_;
};

}  // namespace sdk
