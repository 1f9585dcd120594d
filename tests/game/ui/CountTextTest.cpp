// A count reads with its noun in the number it needs.
#include <gtest/gtest.h>

#include "game/ui/CountText.h"

namespace game {
namespace {

TEST(CountTextTest, OneIsSingularEveryOtherCountPlural) {
  struct Case {
    long long count;
    const char* text;
  };
  for (const Case& c : {Case{0, "0 coins"}, Case{1, "1 coin"}, Case{2, "2 coins"}, Case{-1, "-1 coins"},
                        Case{1000000, "1000000 coins"}}) {
    EXPECT_EQ(CountText(c.count, "coin", "coins"), c.text);
  }
}

}  // namespace
}  // namespace game
