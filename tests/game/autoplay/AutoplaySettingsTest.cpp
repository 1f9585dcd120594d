// The bot's settings text: each key, the goals, and what is refused.
#include <gtest/gtest.h>

#include "game/autoplay/AutoplaySettings.h"

namespace game::autoplay {
namespace {

// Feeds settings text to the parser and compares the resulting record, or the refusal, with what
// is expected. Text is a comma-separated list of key=value pairs, and a goal may carry a count
// after a colon. A result has to be Ok before its settings mean anything; otherwise its error text
// says why. Goals are also passed through DescribeGoal, which words them for people.
TEST(AutoplaySettingsTest, ReadsEveryKeyAndDefaultsToTheWholeCollection) {
  const auto empty = ParseAutoplaySettings("");
  ASSERT_TRUE(empty.Ok());
  EXPECT_EQ(empty.settings.until.kind, AutoplayGoal::Kind::All);
  EXPECT_FALSE(empty.settings.seed.has_value());
  EXPECT_EQ(empty.settings.speed, 0.0);

  const auto full = ParseAutoplaySettings("seed=7,speed=4,until=picture:2");
  ASSERT_TRUE(full.Ok()) << full.error;
  EXPECT_EQ(full.settings.seed, 7u);
  EXPECT_EQ(full.settings.speed, 4.0);
  EXPECT_EQ(full.settings.until.kind, AutoplayGoal::Kind::Picture);
  EXPECT_EQ(full.settings.until.count, 2);
  EXPECT_EQ(DescribeGoal(full.settings.until), "picture 2");

  const struct {
    const char* text;
    AutoplayGoal::Kind kind;
    int count;
    const char* described;
  } goals[] = {{"until=part:3", AutoplayGoal::Kind::Part, 3, "part 3"},
               {"until=minutes:30", AutoplayGoal::Kind::Minutes, 30, "30 minutes"},
               {"until=all", AutoplayGoal::Kind::All, 0, "the whole collection"}};
  for (const auto& goal : goals) {
    const auto parsed = ParseAutoplaySettings(goal.text);
    ASSERT_TRUE(parsed.Ok()) << goal.text;
    EXPECT_EQ(parsed.settings.until.kind, goal.kind) << goal.text;
    EXPECT_EQ(parsed.settings.until.count, goal.count) << goal.text;
    EXPECT_EQ(DescribeGoal(parsed.settings.until), goal.described);
  }
}

// An explicit speed of 0 is refused, although 0.0 is what an absent speed key leaves. Counts must
// be above zero, and a key without a value or a goal without its count is refused as well.
TEST(AutoplaySettingsTest, RefusesWhatItCannotRead) {
  for (const char* text : {"seed=-1", "seed=x", "speed=0", "speed=fast", "until=part:0", "until=part",
                           "until=level:2", "until=minutes:-3", "colour=red", "seed"}) {
    const auto parsed = ParseAutoplaySettings(text);
    EXPECT_FALSE(parsed.Ok()) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
}

}  // namespace
}  // namespace game::autoplay
