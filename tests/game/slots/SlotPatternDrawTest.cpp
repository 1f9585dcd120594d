// The weighted pattern draw and its filter by free grid cells.
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "engine/platform/Log.h"
#include "game/slots/SlotFixture.h"

namespace game::slots_test {
namespace {

struct FilterCase {
  const char* name;
  int freeCells;
  // The candidates left in document order: weight and storage items of each default result.
  std::vector<std::pair<int, int>> candidates;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class PatternFilterTest : public SlotTest, public ::testing::WithParamInterface<FilterCase> {};

// The pattern is the spin's first draw, so a reference generator with the same seed tells which
// candidate each spin must have taken; its storage item count shows it after the shuffle.
TEST_P(PatternFilterTest, DrawsOnlyPatternsThatFitTheFreeCells) {
  const FilterCase& c = GetParam();
  storage.freeCells = c.freeCells;
  Start();
  int total = 0;
  for (const auto& candidate : c.candidates) total += candidate.first;

  std::vector<int> seenCounts(4, 0);
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    engine::Random::Shared().Seed(seed);
    engine::Random reference(seed);
    const int r = reference.Range(0, total);
    int running = 0;
    int expectedItems = -1;
    for (const auto& [weight, items] : c.candidates) {
      running += weight;
      if (running > r) {
        expectedItems = items;
        break;
      }
    }
    const SlotResultPtr result = Spin();
    ASSERT_EQ(result->Result().size(), 3u);
    ASSERT_EQ(StorageItemCount(result), expectedItems) << "seed " << seed;
    ++seenCounts[static_cast<std::size_t>(expectedItems)];
  }
  for (const auto& [weight, items] : c.candidates) EXPECT_GT(seenCounts[static_cast<std::size_t>(items)], 0);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultResults, PatternFilterTest,
    ::testing::Values(
        // result_1, result_4, result_5, result_6 (total 500)
        FilterCase{"OneFreeCell", 1, {{100, 1}, {100, 1}, {200, 0}, {100, 1}}},
        // result_3 (three items) is left out (total 650)
        FilterCase{"TwoFreeCells", 2, {{100, 1}, {50, 2}, {100, 1}, {200, 0}, {100, 1}, {100, 2}}},
        // every result (total 750)
        FilterCase{"ThreeFreeCells", 3, {{100, 1}, {50, 2}, {100, 3}, {100, 1}, {200, 0}, {100, 1}, {100, 2}}},
        FilterCase{"FullyOpenGrid", 25, {{100, 1}, {50, 2}, {100, 3}, {100, 1}, {200, 0}, {100, 1}, {100, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotTest, NoFittingPatternFallsBackToTheDocumentsLastPattern) {
  storage.freeCells = 1;
  Start({{"slot_results", R"({"Results": {
      "pair": {"Content": [1, 1], "Weight": 5, "ItemSame": true, "SignSame": false},
      "triple": {"Content": [1, 1, 1], "Weight": 5, "ItemSame": true, "SignSame": false}}})"}});
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Shared().Seed(seed);
    EXPECT_EQ(StorageItemCount(Spin()), 3);
  }
}

TEST_F(SlotTest, ZeroWeightPatternsAreNeverDrawnWhileOthersWeigh) {
  Start({{"slot_results", R"({"Results": {
      "never": {"Content": [1, 1, 1], "Weight": 0, "ItemSame": true, "SignSame": false},
      "always": {"Content": [0, 0, 0], "Weight": 3, "ItemSame": false, "SignSame": true}}})"}});
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    engine::Random::Shared().Seed(seed);
    EXPECT_EQ(StorageItemCount(Spin()), 0);
  }
}

}  // namespace
}  // namespace game::slots_test
