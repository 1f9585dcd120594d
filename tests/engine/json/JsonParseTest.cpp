/*
 * Feeds ParseJson sound, broken and very deep text and checks both things it gives back: the
 * optional document and, when a string is passed in, the error message. The depth tests build
 * their text with Nested, so that it sits exactly at kMaxJsonDepth or one level past it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonParse.h"

using namespace engine;

TEST(JsonParseTest, KeepsMemberOrder) {
  std::string error;
  const auto document = ParseJson(R"({"zeta": 1, "alpha": [true, null], "mid": {"b": 2, "a": 1}})",
                                  &error);
  ASSERT_TRUE(document) << error;
  // dump() without arguments writes no spaces, so only the member order is left to compare; a
  // sorted object would put "alpha" first.
  EXPECT_EQ(document->dump(), R"({"zeta":1,"alpha":[true,null],"mid":{"b":2,"a":1}})");
}

TEST(JsonParseTest, MalformedTextGivesNulloptAndAPositionedMessage) {
  const char* inputs[] = {"", "   ", "{\"a\": }", "{\"a\": 1,}", "[1, 2", "{\"a\": 1} trailing",
                          "{'single': 1}", "\"unterminated"};
  for (const char* text : inputs) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(ParseJson(text, &error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_FALSE(ParseJson(text)) << "the message is optional";
  }
}

TEST(JsonParseTest, ReadsOnlyTheGivenView) {
  const std::string buffer = R"({"a": 1}{"b": 2})";
  // The first eight characters are exactly {"a": 1}. Reading past the view would meet the second
  // object and fail as trailing text.
  const auto document = ParseJson(std::string_view(buffer).substr(0, 8));
  ASSERT_TRUE(document);
  EXPECT_EQ((*document)["a"], 1);
}

namespace {

// `levels` containers, each the only member of the one around it: [[…]] or {"a":{"a":…}}.
std::string Nested(int levels, bool objects) {
  // Nested(2, true) gives {"a":{"a":1}}; the inner 1 is no container and adds no level.
  std::string text;
  for (int i = 0; i < levels; ++i) text += objects ? R"({"a":)" : "[";
  text += "1";
  for (int i = 0; i < levels; ++i) text += objects ? "}" : "]";
  return text;
}

}  // namespace

TEST(JsonParseTest, ContainersNestedPastTheLimitAreRefusedAsMalformed) {
  struct Case {
    const char* name;
    std::string text;
    bool reads;
  };
  // The list case puts one more bracket around text already at the limit, which makes it one level
  // too deep; the closed {"b": 2} before it no longer counts.
  const Case cases[] = {
      {"arrays at the limit", Nested(kMaxJsonDepth, false), true},
      {"objects at the limit", Nested(kMaxJsonDepth, true), true},
      {"arrays one past it", Nested(kMaxJsonDepth + 1, false), false},
      {"objects one past it", Nested(kMaxJsonDepth + 1, true), false},
      {"50,000 arrays deep", Nested(50'000, false), false},
      {"past it inside a list of shallow ones", "[1, {\"b\": 2}, " + Nested(kMaxJsonDepth, false) + "]", false},
      {"brackets inside a string count for nothing", "[\"" + std::string(1000, '[') + "\"]", true},
      {"an unclosed deep prefix", std::string(50'000, '['), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto document = ParseJson(c.text, &error);
    EXPECT_EQ(document.has_value(), c.reads) << error;
    if (!c.reads) {
      EXPECT_FALSE(error.empty());
    }
  }
  std::string error;
  EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth + 1, true), &error));
  // The message is matched with the number written out, so a change to kMaxJsonDepth needs a
  // change here too.
  EXPECT_NE(error.find("nested over the limit of 64 levels"), std::string::npos) << error;
}

TEST(JsonParseTest, ADocumentAtTheLimitWritesOutAndCopies) {
  const auto document = ParseJson(Nested(kMaxJsonDepth, true));
  ASSERT_TRUE(document);
  const nlohmann::ordered_json copy = *document;
  EXPECT_EQ(copy.dump(), Nested(kMaxJsonDepth, true));
}
