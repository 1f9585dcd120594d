// The chance of a rarity in the chest popup: at most two decimals, no trailing zeros.
#include <gtest/gtest.h>

#include "game/storage/ItemPopupParts.h"

namespace game {
namespace {

TEST(ItemPopupPartsTest, PercentTextKeepsAtMostTwoDecimalsWithoutTrailingZeros) {
  const std::vector<std::pair<float, const char*>> cases = {
      {2.0f / 3.0f * 100.0f, "66.67 %"}, {1.0f / 3.0f * 100.0f, "33.33 %"}, {50.0f, "50 %"},
      {12.5f, "12.5 %"},                 {100.0f, "100 %"},                 {0.004f, "0 %"},
      {3.0f / 18.0f * 100.0f, "16.67 %"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(PercentText(value), text);
  }
}

}  // namespace
}  // namespace game
