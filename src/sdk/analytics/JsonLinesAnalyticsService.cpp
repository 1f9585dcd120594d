/*
 * Turns each event into one line of JSON and appends it to a file under the data folder. LogEvent
 * checks the collection switch and stamps the time, FormatEventLine builds the text, and Append
 * creates the folder and writes the line. Write failures go to the log only; the caller is not
 * told.
 */
#include "sdk/analytics/JsonLinesAnalyticsService.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/platform/LineFile.h"
#include "engine/platform/Log.h"

namespace sdk {
namespace {

constexpr const char* kTag = "[AnalyticsService] ";

// JSON text of one value; text that is not valid UTF-8 is written with replacement characters
// rather than failing the whole event.
std::string DumpJson(const nlohmann::json& value) {
  // An indent of -1 keeps the value on one line, which a file of one object per line depends on;
  // the false leaves non-ASCII text as UTF-8 instead of escaping it.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonText(const std::string& text) { return DumpJson(nlohmann::json(text)); }

// The type held decides the JSON form: the string "5" is written with quotes, the integer 5 as 5
// and the double 5.0 as 5.0.
std::string JsonText(const AnalyticsParameter::Value& value) {
  return std::visit([](const auto& v) { return DumpJson(nlohmann::json(v)); }, value);
}

}  // namespace

JsonLinesAnalyticsService::JsonLinesAnalyticsService(std::filesystem::path dataFolder,
                                                     const engine::TimeSource& time)
    : eventsFile_(std::move(dataFolder) / "analytics" / "events.jsonl"), time_(time) {}

std::string JsonLinesAnalyticsService::FormatEventLine(const std::string& time, const std::string& name,
                                                       const std::vector<AnalyticsParameter>& parameters) {
  // Joined by hand because an nlohmann::json object would sort the names. An event "spin" with bet
  // 5 ends in "params": {"bet": 5}}.
  std::string line = "{\"time\": " + JsonText(time) + ", \"name\": " + JsonText(name) + ", \"params\": {";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) line += ", ";
    line += JsonText(parameters[i].name) + ": " + JsonText(parameters[i].value);
  }
  line += "}}";
  return line;
}

void JsonLinesAnalyticsService::LogEvent(const std::string& name,
                                         const std::vector<AnalyticsParameter>& parameters) {
  // Tested before the clock is read or text is built; a dropped event is not kept for later.
  if (!collectionEnabled_) return;
  Append(FormatEventLine(engine::ToIso8601Utc(time_.UtcNow()), name, parameters));
}

void JsonLinesAnalyticsService::LogEvent(const std::string& name) { LogEvent(name, {}); }

void JsonLinesAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  collectionEnabled_ = enabled;
}

void JsonLinesAnalyticsService::Append(const std::string& line) {
  std::error_code error;
  // Repeated for each event, so a folder removed during the run is made again; one that already
  // exists is no error.
  std::filesystem::create_directories(eventsFile_.parent_path(), error);
  if (error) {
    engine::Log::Error(std::string(kTag) + "Cannot create " + eventsFile_.parent_path().string() +
                       ": " + error.message());
    return;
  }
  std::string reason;
  if (!engine::AppendWholeLine(eventsFile_, line, reason))
    engine::Log::Error(std::string(kTag) + "Cannot append to " + eventsFile_.string() + " (" + reason +
                       "); the event is dropped");
}

}  // namespace sdk
