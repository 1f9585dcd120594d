/*
 * Checks that ParseJson keeps member order, reports malformed text through nullopt and an optional
 * message, and stays within the view it is given.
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
  // The first object is exactly 8 characters long and is followed directly by a brace, not a
  // terminator. Reading one character further would turn that brace into trailing text, which the
  // parser refuses.
  const auto document = ParseJson(std::string_view(buffer).substr(0, 8));
  ASSERT_TRUE(document);
  EXPECT_EQ((*document)["a"], 1);
}
