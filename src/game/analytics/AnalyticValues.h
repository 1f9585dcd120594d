// How values are written into analytics parameters and debug lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/AnalyticsService.h"

namespace game {

// "True" / "False".
const char* AnalyticsBool(bool value);
// "{0}_{1}": the launch count and a per-run counter, e.g. "5_1".
std::string RunScopedId(int gameCount, int counter);
// A parameter value as text: integers in decimal, doubles in their shortest exact form, strings
// as they are.
std::string AnalyticsValueText(const sdk::AnalyticsParameter::Value& value);
// "Analytic Event: <name>:" followed by "\n <parameter> = <value>" for each parameter.
std::string DescribeAnalyticEvent(std::string_view name, const std::vector<sdk::AnalyticsParameter>& parameters);

}  // namespace game
