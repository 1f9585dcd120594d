// Reading a self-exclusion start date: exactly two month digits, a separator, two day digits, the
// same separator and four year digits, with "/", "-" or "." as the separator (the forms
// "MM/dd/yyyy", "MM-dd-yyyy" and "MM.dd.yyyy"); nothing before or after. The day must exist in
// the calendar (year 0001 to 9999).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// 00:00 UTC of the written day, as days since 1970-01-01; nothing when the text fits no form.
std::optional<std::chrono::sys_days> ParseExclusionStartDate(std::string_view text);

// A day as the player reads it: "17 March 2025".
std::string FormatExclusionDay(std::chrono::sys_days day);

}  // namespace game
