/*
 * Checks how text is held to what its box can show: one function estimates a character count from
 * the box and font size, the other cuts UTF-8 text to a count without splitting a character.
 */
#include "engine/render/TextBudget.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(TextBudgetTest, ABoxHoldsAQuarterEmPerCharacterOnLinesOfAnEm) {
  // 400 × 80 pixels at 40: 40 + 2 characters a line, 2 + 2 lines.
  EXPECT_EQ(CharactersThatFit(400.0f, 80.0f, 40), 42u * 4u);
  EXPECT_EQ(CharactersThatFit(0.0f, 0.0f, 40), 4u) << "an empty box still takes a few";
  // The negative width adds nothing, which leaves the 2 spare characters; 10 / 1 + 2 gives 12
  // lines.
  EXPECT_EQ(CharactersThatFit(-5.0f, 10.0f, 0), 2u * 12u) << "sizes below one pixel count as one";
  EXPECT_EQ(CharactersThatFit(1e9f, 1e9f, 1), 1'000'000u) << "capped";
}

TEST(TextBudgetTest, LongTextIsCutAfterWholeCharacters) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t characters;
    std::string expected;
  };
  // Limits count characters, not bytes: in the four-byte case, two characters keep 3 + 4 = 7
  // bytes.
  const Case cases[] = {
      {"shorter", "abc", 5, "abc"},
      {"exactly", "abcde", 5, "abcde"},
      {"longer", "abcdefgh", 5, "abcde"},
      {"two-byte characters", "\u00e9\u00e9\u00e9\u00e9", 2, "\u00e9\u00e9"},
      {"four-byte characters", "\u2726\U0001F31F\u2726", 2, "\u2726\U0001F31F"},
      {"fifty thousand characters", std::string(50'000, 'n'), 10, std::string(10, 'n')},
      {"none", "abc", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstCharacters(c.text, c.characters), c.expected);
  }
}

}  // namespace
}  // namespace engine
