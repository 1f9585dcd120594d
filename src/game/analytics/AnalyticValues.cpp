#include "game/analytics/AnalyticValues.h"

#include <format>

namespace game {

const char* AnalyticsBool(bool value) { return value ? "True" : "False"; }

std::string RunScopedId(int gameCount, int counter) { return std::format("{}_{}", gameCount, counter); }

std::string AnalyticsValueText(const sdk::AnalyticsParameter::Value& value) {
  return std::visit([](const auto& v) { return std::format("{}", v); }, value);
}

std::string DescribeAnalyticEvent(std::string_view name, const std::vector<sdk::AnalyticsParameter>& parameters) {
  std::string text = "Analytic Event: ";
  text += name;
  text += ":";
  for (const auto& parameter : parameters) {
    text += "\n ";
    text += parameter.name;
    text += " = ";
    text += AnalyticsValueText(parameter.value);
  }
  return text;
}

}  // namespace game
