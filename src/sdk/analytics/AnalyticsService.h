// The analytics service the game reports to: events by name, with or without an ordered list of
// parameters, and the collection switch. While collection is off, events handed over are dropped.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

// One event parameter: a name with a string, integer or double value.
struct AnalyticsParameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  std::string name;
  Value value;

  AnalyticsParameter(std::string parameterName, std::string text)
      : name(std::move(parameterName)), value(std::move(text)) {}
  AnalyticsParameter(std::string parameterName, const char* text)
      : name(std::move(parameterName)), value(std::string(text)) {}
  AnalyticsParameter(std::string parameterName, std::int64_t number)
      : name(std::move(parameterName)), value(number) {}
  AnalyticsParameter(std::string parameterName, int number)
      : name(std::move(parameterName)), value(static_cast<std::int64_t>(number)) {}
  AnalyticsParameter(std::string parameterName, double number)
      : name(std::move(parameterName)), value(number) {}

  bool operator==(const AnalyticsParameter&) const = default;
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void LogEvent(const std::string& name) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual bool IsAnalyticsCollectionEnabled() const = 0;
  // True for a service that keeps nothing it is given, whatever the switch (the simulator's):
  // the game then does not even build its events.
  virtual bool RecordsNothing() const { return false; }
};

}  // namespace sdk
