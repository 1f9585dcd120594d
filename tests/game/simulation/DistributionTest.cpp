// Percentiles interpolate between the two nearest ranks of the sorted values.
#include <gtest/gtest.h>

#include "game/simulation/Distribution.h"

namespace game::simulation {
namespace {

// The values may come unsorted; the expected summary reads count, p10, median, p90.
struct Case {
  const char* name;
  std::vector<double> values;
  Summary expected;
};

// A percentile p of n values sits at rank p * (n - 1), counted from 0. For the outlier row p90 is
// rank 3.6, between 3 and 100: 3 + 0.6 * 97 = 61.2. No values give a summary of zeros.
TEST(DistributionTest, SummarisesByInterpolatedRanks) {
  const std::vector<Case> cases = {
      {"none", {}, {0, 0.0, 0.0, 0.0}},
      {"one value", {7}, {1, 7.0, 7.0, 7.0}},
      // ranks 0.1, 0.5, 0.9 of two values
      {"two values", {10, 20}, {2, 11.0, 15.0, 19.0}},
      // 1…10: ranks 0.9, 4.5, 8.1
      {"one to ten, shuffled", {7, 3, 10, 1, 5, 9, 2, 8, 6, 4}, {10, 1.9, 5.5, 9.1}},
      // ranks 0.4, 2, 3.6 of 0 0 0 3 100
      {"odd count with an outlier", {100, 0, 3, 0, 0}, {5, 0.0, 0.0, 61.2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Summary s = Summarise(c.values);
    EXPECT_EQ(s.count, c.expected.count);
    EXPECT_NEAR(s.p10, c.expected.p10, 1e-9);
    EXPECT_NEAR(s.median, c.expected.median, 1e-9);
    EXPECT_NEAR(s.p90, c.expected.p90, 1e-9);
  }
}

// Fractions below 0 or above 1 act as 0 and 1, giving the smallest and largest value. For 0.75 the
// rank is 1.5, halfway between 4 and 8 in sorted order, hence 6.
TEST(DistributionTest, PercentileClampsItsRankAndKeepsTheExtremes) {
  const std::vector<double> values{4, 2, 8};
  EXPECT_DOUBLE_EQ(Percentile(values, 0.0), 2.0);
  EXPECT_DOUBLE_EQ(Percentile(values, 1.0), 8.0);
  EXPECT_DOUBLE_EQ(Percentile(values, -3.0), 2.0);
  EXPECT_DOUBLE_EQ(Percentile(values, 7.0), 8.0);
  EXPECT_DOUBLE_EQ(Percentile(values, 0.75), 6.0);
}

}  // namespace
}  // namespace game::simulation
