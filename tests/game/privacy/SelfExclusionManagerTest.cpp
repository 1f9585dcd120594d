// The self-exclusion check against the remote list: the window from 00:00 UTC of the start day
// through start + duration days, both ends included; exact, case-sensitive ids; the first entry
// for a device wins; an unreadable date or no entry blocks nobody.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/time/TimeSource.h"
#include "game/privacy/ExclusionDate.h"
#include "game/privacy/PrivacyTestDoubles.h"
#include "game/privacy/SelfExclusionManager.h"

namespace game {
namespace {

using namespace std::chrono;
using privacy_test::FixedDevicePrivacyManager;
using privacy_test::ServedRemoteConfig;

// Contains letters as well as digits, which the exact match test relies on when it compares the id
// with an upper-case copy.
constexpr const char* kDevice = "6f1c2a9be04d47d3a8c1f0e2b7d95a34";

// Builds one list entry as JSON text, for example {"DeviceId": "other", "StartDate": "03/10/2025",
// "DurationInDays": 7}. Nothing is escaped, so the id and the date must not contain quotes or
// backslashes. Callers add the square brackets and commas of the array themselves.
std::string Entry(const std::string& deviceId, const std::string& startDate, long long days) {
  return R"({"DeviceId": ")" + deviceId + R"(", "StartDate": ")" + startDate +
         R"(", "DurationInDays": )" + std::to_string(days) + "}";
}

class SelfExclusionManagerTest : public ::testing::Test {
 protected:
  // The check for this device with "self_excluded" = `list` (a JSON array text) at `now`.
  bool IsExcludedAt(const std::string& list, engine::UtcTime now, const std::string& deviceId = kDevice) {
    // The configuration, the privacy double and the manager are new on each call, so no decision
    // leaks from one check into the next. The clock is the exception: it belongs to the fixture,
    // which is how a test can set a UTC offset beforehand.
    ServedRemoteConfig remote({{"self_excluded", list}});
    FixedDevicePrivacyManager privacy(deviceId);
    // The clock has to be set before UpdateUserBlock, which decides once; IsExcluded then reports
    // that decision.
    time_.Set(now);
    SelfExclusionManager manager(time_);
    EXPECT_FALSE(manager.IsExcluded()) << "false until decided";
    manager.UpdateUserBlock(&remote.manager, &privacy);
    return manager.IsExcluded();
  }

  engine::ManualTimeSource time_;
};

TEST_F(SelfExclusionManagerTest, ABlockOfSevenDaysFromTheTenthOfMarchIncludesBothEndsInEachDateForm) {
  const sys_days start{2025y / March / 10};
  // The end is the start plus the duration, 10 + 7 = 17 March at 00:00. As that instant still
  // counts, the window is seven days and one instant long, and the moments below step over both
  // edges by a microsecond.
  const sys_days end{2025y / March / 17};
  const struct {
    const char* moment;
    engine::UtcTime now;
    bool excluded;
  } moments[] = {
      {"the day before", start - days{1}, false},
      {"a microsecond before the start", start - microseconds{1}, false},
      {"the start, 00:00 UTC", start, true},
      {"the middle", start + days{3} + hours{12}, true},
      {"the last full day", end - seconds{1}, true},
      {"the end, 00:00 UTC seven days later", end, true},
      {"a microsecond after the end", end + microseconds{1}, false},
      {"a second after the end", end + seconds{1}, false},
      {"the day after", end + days{1}, false},
  };
  // Three date forms times nine moments: each form has to give the same window, down to the
  // microsecond.
  for (const char* form : {"03/10/2025", "03-10-2025", "03.10.2025"}) {
    for (const auto& m : moments) {
      SCOPED_TRACE(std::string(form) + ", " + m.moment);
      EXPECT_EQ(IsExcludedAt("[" + Entry(kDevice, form, 7) + "]", m.now), m.excluded);
    }
  }
}

TEST_F(SelfExclusionManagerTest, AnExcludedDeviceKnowsTheDayItsBlockEnds) {
  ServedRemoteConfig remote({{"self_excluded", "[" + Entry(kDevice, "03/10/2025", 7) + "]"}});
  FixedDevicePrivacyManager privacy(kDevice);
  // One manager decides twice here. On 12 March it finds the block and its end, 17 March; on 18
  // March the second decision has to clear that day again instead of keeping it.
  SelfExclusionManager manager(time_);
  // The first pair spells out its type because the bare braces of the second could not give the
  // loop an element type.
  for (const auto& [now, endDay] : {std::pair<engine::UtcTime, std::optional<sys_days>>{
                                        sys_days{2025y / March / 12}, sys_days{2025y / March / 17}},
                                    {sys_days{2025y / March / 18}, std::nullopt}}) {
    time_.Set(now);
    manager.UpdateUserBlock(&remote.manager, &privacy);
    EXPECT_EQ(manager.ExclusionEndDay(), endDay);
  }
  EXPECT_EQ(FormatExclusionDay(sys_days{2025y / March / 17}), "17 March 2025");
  // A day below ten is written without a leading zero.
  EXPECT_EQ(FormatExclusionDay(sys_days{2031y / December / 1}), "1 December 2031");
}

TEST_F(SelfExclusionManagerTest, TheWindowIsReadInUtcWhateverTheLocalClockSays) {
  // 20:00 UTC on the 9th is already the 10th at UTC+10, and 02:00 UTC on the 18th is still the
  // 17th at UTC-10: neither is inside the block.
  const std::string list = "[" + Entry(kDevice, "03/10/2025", 7) + "]";
  time_.SetUtcOffsetSeconds(10 * 3600);
  // At this offset the local clock shows 06:00 on 10 March, inside the block, so reading local
  // time would wrongly exclude the player.
  EXPECT_FALSE(IsExcludedAt(list, sys_days{2025y / March / 9} + hours{20}));
  time_.SetUtcOffsetSeconds(-10 * 3600);
  EXPECT_FALSE(IsExcludedAt(list, sys_days{2025y / March / 18} + hours{2}));
  // The counterpart with the same list and offset: a moment inside the window is still found, so
  // the refusals above do not come from a list that never matches.
  EXPECT_TRUE(IsExcludedAt(list, sys_days{2025y / March / 16} + hours{23}));
}

TEST_F(SelfExclusionManagerTest, OnlyAnIdentifierEqualInEveryCharacterMatches) {
  const engine::UtcTime inside = sys_days{2025y / March / 12};
  const std::string upper = "6F1C2A9BE04D47D3A8C1F0E2B7D95A34";
  // The date is inside the window for every variant, so the comparison of ids alone decides the
  // result.
  for (const std::string& listed : {upper, std::string(kDevice) + " ", " " + std::string(kDevice),
                                    std::string(kDevice).substr(1), std::string()}) {
    SCOPED_TRACE("listed \"" + listed + "\"");
    EXPECT_FALSE(IsExcludedAt("[" + Entry(listed, "03/10/2025", 7) + "]", inside));
  }
  // The entry refused above now matches, because the device's own id has the same capitals.
  // Neither side is converted to one case before comparing.
  EXPECT_TRUE(IsExcludedAt("[" + Entry(upper, "03/10/2025", 7) + "]", inside, upper));
  EXPECT_TRUE(IsExcludedAt("[" + Entry("other", "03/10/2025", 7) + "," + Entry(kDevice, "03/10/2025", 7) + "]", inside))
      << "other devices' entries are passed over";
}

TEST_F(SelfExclusionManagerTest, OnlyTheFirstEntryForTheDeviceCounts) {
  const engine::UtcTime now = sys_days{2025y / March / 12};
  const std::string active = Entry(kDevice, "03/10/2025", 7);
  // This block ran from 1 to 8 January and the next one starts on 1 June, so neither covers 12
  // March.
  const std::string expired = Entry(kDevice, "01/01/2025", 7);
  const std::string future = Entry(kDevice, "06/01/2025", 7);
  const std::string unreadable = Entry(kDevice, "2025-03-10", 7);
  const struct {
    const char* what;
    std::string list;
    bool excluded;
  } cases[] = {
      {"active, then expired", "[" + active + "," + expired + "]", true},
      {"expired, then active", "[" + expired + "," + active + "]", false},
      {"not yet started, then active", "[" + future + "," + active + "]", false},
      {"unreadable, then active", "[" + unreadable + "," + active + "]", false},
  };
  // The last three lists end with an entry that would exclude the device on its own. The expected
  // false shows that the search stops at the first entry with a matching id, even when that entry
  // is over, not yet begun or unreadable.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsExcludedAt(c.list, now), c.excluded);
  }
}

TEST_F(SelfExclusionManagerTest, AnUnreadableStartDateBlocksNobodyAndSaysWhy) {
  engine::ScopedLogCapture log;
  EXPECT_FALSE(IsExcludedAt("[" + Entry(kDevice, "10 March 2025", 7) + "]", sys_days{2025y / March / 12}));
  // The warning quotes the date as it was written, so the faulty entry can be found in the list
  // from the log.
  EXPECT_EQ(log->Count(engine::LogLevel::Warning,
                       "[SelfExclusionManager] The start date \"10 March 2025\" of this device's entry is in none of the forms"),
            1);
  // Written out by hand because Entry always adds a start date.
  EXPECT_FALSE(IsExcludedAt(R"([{"DeviceId": ")" + std::string(kDevice) + R"(", "DurationInDays": 7}])",
                            sys_days{2025y / March / 12}))
      << "an entry without a start date";
}

TEST_F(SelfExclusionManagerTest, NobodyIsExcludedWithoutAListOrWithoutCollaborators) {
  const engine::UtcTime now = sys_days{2025y / March / 12};
  // Besides missing entries, the values include an object where an array is expected and text that
  // is not JSON; each of them must leave the player free.
  for (const char* list : {"", "[]", R"({"DeviceId": "x"})", "not json"}) {
    SCOPED_TRACE(std::string("list: ") + list);
    EXPECT_FALSE(IsExcludedAt(list, now));
  }
  // The capture starts after the loop, so the single warning counted below belongs to the call
  // without collaborators.
  engine::ScopedLogCapture log;
  SelfExclusionManager manager(time_);
  manager.UpdateUserBlock(nullptr, nullptr);
  EXPECT_FALSE(manager.IsExcluded());
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[SelfExclusionManager]"), 1);
}

TEST_F(SelfExclusionManagerTest, DurationsOfAnyLengthAreCountedWithoutOverflow) {
  const struct {
    const char* what;
    std::string start;
    // The largest duration used below, 2147483647 days, is about 1.9e20 microseconds, while a
    // signed 64-bit count ends near 9.2e18. Adding it to a start in microseconds would overflow.
    // With the negative length the end falls on 3 March, before the start, so 8 March lies between
    // the two and must not be taken for a blocked day.
    long long durationDays;
    engine::UtcTime now;
    bool excluded;
  } cases[] = {
      {"no days: only the first instant", "03/10/2025", 0, sys_days{2025y / March / 10}, true},
      {"no days: a second later", "03/10/2025", 0, sys_days{2025y / March / 10} + seconds{1}, false},
      {"a negative length", "03/10/2025", -7, sys_days{2025y / March / 8}, false},
      {"the longest length", "01/01/2000", 2147483647, sys_days{2026y / January / 1}, true},
      {"the longest length, starting in the last year", "12/31/9999", 2147483647, sys_days{2026y / January / 1},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(IsExcludedAt("[" + Entry(kDevice, c.start, c.durationDays) + "]", c.now), c.excluded);
  }
}

TEST_F(SelfExclusionManagerTest, InitDecidesAsUpdateUserBlockDoes) {
  ServedRemoteConfig remote({{"self_excluded", "[" + Entry(kDevice, "03/10/2025", 7) + "]"}});
  FixedDevicePrivacyManager privacy(kDevice);
  time_.Set(sys_days{2025y / March / 11});
  SelfExclusionManager manager(time_);
  // Init is given the same collaborators and decides at once; no call of UpdateUserBlock follows.
  manager.Init(&remote.manager, &privacy);
  EXPECT_TRUE(manager.IsExcluded());
  // The decision is already made, so Load has nothing left to wait for and returns a completed
  // task.
  EXPECT_TRUE(manager.Load({}).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace game
