/*
 * Renders analytics values as text for event parameters and debug lines. The description builder
 * puts each parameter on its own line, using the same value conversion, which picks its form by
 * the type the variant holds.
 */
#include "game/analytics/AnalyticValues.h"

#include <charconv>
#include <cstdint>
#include <type_traits>

#include "engine/platform/FloatChars.h"

namespace game {

const char* AnalyticsBool(bool value) { return value ? "True" : "False"; }

// The underscore keeps pairs apart: 1 and 11 give "1_11", while 11 and 1 give "11_1".
std::string RunScopedId(int gameCount, int counter) {
  return std::to_string(gameCount) + "_" + std::to_string(counter);
}

std::string AnalyticsValueText(const sdk::AnalyticsParameter::Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, double>) {
          char text[64];
          const auto result = engine::FloatToChars(text, text + sizeof text, v);  // shortest exact form
          // result.ptr marks the end of the written characters, so the buffer needs no terminating
          // null.
          return std::string(text, result.ptr);
        } else {
          return std::to_string(v);
        }
      },
      value);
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
