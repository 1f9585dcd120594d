// The local analytics service: while collection is on, every event is appended to
// "analytics/events.jsonl" in the data folder as one JSON object per line,
//   {"time": "<UTC ISO 8601>", "name": "<event>", "params": {<name>: <string|int|double>}}
// with the parameters in the order given. Each line is written whole or not at all (a full disk
// drops the event with an error line and leaves the file as it was). Collection starts off:
// nothing is recorded until the game turns it on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/time/TimeSource.h"
#include "sdk/analytics/AnalyticsService.h"

namespace sdk {

class JsonLinesAnalyticsService final : public IAnalyticsService {
 public:
  JsonLinesAnalyticsService(std::filesystem::path dataFolder, const engine::TimeSource& time);

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void LogEvent(const std::string& name) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  bool IsAnalyticsCollectionEnabled() const override { return collectionEnabled_; }

  const std::filesystem::path& EventsFile() const { return eventsFile_; }

  // The line written for one event (without the line break).
  static std::string FormatEventLine(const std::string& time, const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters);

 private:
  void Append(const std::string& line);

  std::filesystem::path eventsFile_;
  const engine::TimeSource& time_;
  bool collectionEnabled_ = false;
};

}  // namespace sdk
