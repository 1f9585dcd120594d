/*
 * Pins down how members are looked up and converted in a parsed JSON object. FindMember decides
 * which member a name refers to, and the typed getters return either its converted value or the
 * caller's fallback. An absent or null member gives the fallback silently. A value of the wrong
 * kind also produces a message, written to the error string if one is passed and to the log if
 * not.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonMembers.h"
#include "engine/platform/Log.h"

using namespace engine;
using Json = nlohmann::ordered_json;

TEST(JsonMembersTest, FindMemberIgnoresAsciiCaseButPrefersAnExactMatch) {
  // Document order is kept by ordered_json and decides between members that differ only in case.
  // The expected values are addresses inside this object, so the test checks which member was
  // found, not just an equal value.
  const Json object = Json::parse(R"({"Basic": 1, "basic": 2, "CoinItems": 3, "Ünit": 4})");
  struct Case {
    const char* name;
    const Json* expected;
  };
  const Case cases[] = {
      {"basic", &object.at("basic")},
      {"Basic", &object.at("Basic")},
      {"BASIC", &object.at("Basic")},  // no exact match: the first in document order
      {"coinitems", &object.at("CoinItems")},
      {"ünit", nullptr},  // only ASCII letters fold
      {"coin_items", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindMember(object, c.name), c.expected);
  }
  EXPECT_EQ(FindMember(Json::array({1, 2}), "0"), nullptr);
  EXPECT_EQ(FindMember(Json("basic"), "basic"), nullptr);
}

TEST(JsonMembersTest, GetIntAcceptsWholeNumbersAndNumericText) {
  // No accepted row holds the fallback -1, so a conversion cannot be mistaken for it. 3000000000
  // exceeds the int maximum of 2147483647 and is refused rather than wrapped, as is the text
  // -3000000000; 12.0 passes because its fraction is zero.
  const Json object = Json::parse(R"({
    "plain": 5, "negative": -3, "text": "12", "spaced": " 7 ", "signed": "+8", "wholeFloat": 4.0,
    "wholeText": "12.0", "fraction": 2.5, "word": "abc", "flag": true, "big": 3000000000,
    "bigText": "-3000000000", "list": [1], "none": null, "empty": "", "Mixed": 9})");
  struct Case {
    const char* name;
    int expected;
    bool mismatch;
  };
  const Case cases[] = {
      {"plain", 5, false},      {"negative", -3, false},  {"text", 12, false},
      {"spaced", 7, false},     {"signed", 8, false},     {"wholeFloat", 4, false},
      {"wholeText", 12, false}, {"mixed", 9, false},      {"missing", -1, false},
      {"none", -1, false},      {"fraction", -1, true},   {"word", -1, true},
      {"flag", -1, true},       {"big", -1, true},        {"bigText", -1, true},
      {"list", -1, true},       {"empty", -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(GetInt(object, c.name, -1, &error), c.expected);
    EXPECT_EQ(!error.empty(), c.mismatch) << error;
    if (c.mismatch) {
      EXPECT_NE(error.find(c.name), std::string::npos) << error;
    }
  }
}

TEST(JsonMembersTest, GetDoubleAcceptsNumbersAndFiniteNumericText) {
  // The texts nan and inf are refused because the result must be finite, while 1e3 is read as
  // 1000.
  const Json object = Json::parse(R"({"half": 0.5, "whole": 3, "text": "0.25", "exp": "1e3",
    "nan": "nan", "inf": "inf", "word": "x", "object": {}, "flag": false})");
  struct Case {
    const char* name;
    double expected;
    bool mismatch;
  };
  const Case cases[] = {
      {"half", 0.5, false}, {"whole", 3.0, false}, {"text", 0.25, false},
      {"exp", 1000.0, false}, {"missing", 9.5, false}, {"nan", 9.5, true},
      {"inf", 9.5, true},   {"word", 9.5, true},    {"object", 9.5, true},
      {"flag", 9.5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_DOUBLE_EQ(GetDouble(object, c.name, 9.5, &error), c.expected);
    EXPECT_EQ(!error.empty(), c.mismatch) << error;
  }
}

TEST(JsonMembersTest, GetBoolAndGetStringAreStrictExceptForBooleanText) {
  const Json object = Json::parse(R"({"on": true, "offText": "FALSE", "onText": " True ",
    "one": 1, "yes": "yes", "name": "Aries", "number": 5, "nothing": null})");
  // One error string serves the first four calls, so a single check shows that none complained.
  // The first three fallbacks are the opposite of the expected value, which proves that the member
  // was read.
  std::string error;
  EXPECT_TRUE(GetBool(object, "on", false, &error));
  EXPECT_FALSE(GetBool(object, "offText", true, &error));
  EXPECT_TRUE(GetBool(object, "onText", false, &error));
  EXPECT_TRUE(GetBool(object, "nothing", true, &error));
  EXPECT_TRUE(error.empty()) << error;

  // The fallback equals the truth value of 1 here, so only the message shows that the number was
  // refused.
  EXPECT_TRUE(GetBool(object, "one", true, &error));
  EXPECT_NE(error.find("'one'"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(GetBool(object, "yes", false, &error));
  EXPECT_NE(error.find("boolean"), std::string::npos) << error;

  error.clear();
  EXPECT_EQ(GetString(object, "NAME", "none", &error), "Aries");
  EXPECT_EQ(GetString(object, "missing", "none", &error), "none");
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_EQ(GetString(object, "number", "none", &error), "none");
  EXPECT_NE(error.find("not a string"), std::string::npos) << error;
}

TEST(JsonMembersTest, MismatchWithoutAnErrorOutputIsLoggedOnce) {
  const Json object = Json::parse(R"({"count": "many"})");
  ScopedLogCapture log;

  // With no error pointer the mismatch goes to the log. The absent member adds nothing, which the
  // total of one line confirms.
  EXPECT_EQ(GetInt(object, "count", 3), 3);
  EXPECT_EQ(GetInt(object, "absent", 4), 4);

  EXPECT_EQ(log->Count(LogLevel::Warning, "[Json] member 'count'"), 1);
  EXPECT_EQ(log->Lines().size(), 1u);
}
