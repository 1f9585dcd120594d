/*
 * Turns a fixed-width month-first date into a calendar day, and a day into readable text. Parsing
 * checks length, then separators, then digits, and last whether the day exists, and each step
 * relies on the ones before it. Any failure gives an empty result rather than a guess.
 */
#include "game/privacy/ExclusionDate.h"

namespace game {
namespace {

constexpr std::size_t kDateLength = 10;  // "MM/dd/yyyy"

// A plain range check does not depend on the locale, and it refuses signs and spaces, so "+3" is
// not a number here.
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The number written by `count` ASCII digits at `text[from]`; nothing if any is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t count) {
  // The caller must make sure the range lies inside the text, as indexing is unchecked. "2025"
  // builds up as 2, 20, 202, 2025; with at most four digits the value cannot overflow.
  int value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (!IsAsciiDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsSeparator(char c) { return c == '/' || c == '-' || c == '.'; }

}  // namespace

std::optional<std::chrono::sys_days> ParseExclusionStartDate(std::string_view text) {
  // Every fixed index below, up to 9, depends on this exact length.
  if (text.size() != kDateLength) return std::nullopt;
  const char separator = text[2];
  if (!IsSeparator(separator) || text[5] != separator) return std::nullopt;
  const auto month = Digits(text, 0, 2);
  const auto day = Digits(text, 3, 2);
  const auto year = Digits(text, 6, 4);
  if (!month || !day || !year || *year < 1) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Catches what digits alone cannot: month 13, day 00 or 02/29/2025, while 02/29/2024 passes.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days{date};
}

std::string FormatExclusionDay(std::chrono::sys_days day) {
  static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
  // Months count from 1 and the table from 0, so March, month 3, is entry 2. The day has no
  // leading zero.
  const std::chrono::year_month_day date{day};
  return std::to_string(static_cast<unsigned>(date.day())) + " " + kMonths[static_cast<unsigned>(date.month()) - 1] +
         " " + std::to_string(static_cast<int>(date.year()));
}

}  // namespace game
