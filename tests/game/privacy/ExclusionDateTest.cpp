// The three start-date forms, read exactly: two month digits, two day digits, four year digits,
// one separator used twice, nothing around them, and a day that exists.
#include <gtest/gtest.h>

#include <chrono>

#include "game/privacy/ExclusionDate.h"

namespace game {
namespace {

using namespace std::chrono;

TEST(ExclusionDateTest, ReadsEachFormMonthFirstAsThatDay) {
  const struct {
    const char* text;
    sys_days day;
  } cases[] = {
      {"03/10/2025", sys_days{2025y / March / 10}},
      {"03-10-2025", sys_days{2025y / March / 10}},
      {"03.10.2025", sys_days{2025y / March / 10}},
      {"12/31/1999", sys_days{1999y / December / 31}},
      {"02/29/2024", sys_days{2024y / February / 29}},  // a leap day
      {"01/01/0001", sys_days{year{1} / January / 1}},
      {"12/31/9999", sys_days{year{9999} / December / 31}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto day = ParseExclusionStartDate(c.text);
    ASSERT_TRUE(day.has_value());
    EXPECT_EQ(*day, c.day);
  }
}

TEST(ExclusionDateTest, RefusesEverythingOutsideTheThreeExactForms) {
  for (const char* text : {
           "",              // nothing
           "3/10/2025",     // one month digit
           "03/1/2025",     // one day digit
           "03/10/25",      // two year digits
           "03/10/02025",   // five year digits
           "2025-03-10",    // year first
           "03/10-2025",    // two different separators
           "03 10 2025",    // another separator
           " 03/10/2025",   // leading space
           "03/10/2025 ",   // trailing space
           "03/10/2025\n",  // trailing line break
           "03/10/2025T00:00",
           "+3/10/2025",    // a sign is not a digit
           "13/01/2025",    // no month 13
           "00/10/2025",    // no month 0
           "04/31/2025",    // April has 30 days
           "02/29/2025",    // not a leap year
           "01/00/2025",    // no day 0
           "01/01/0000",    // no year 0
           "0a/10/2025",
       }) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseExclusionStartDate(text).has_value());
  }
}

}  // namespace
}  // namespace game
