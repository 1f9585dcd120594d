/*
 * Checks the command line parser with two tables, one of argument lists that must parse and one of
 * lists that must be refused, plus single tests for the usage text and the argc/argv form. Each
 * table row becomes a test of its own, named after the row. Good rows carry a function that
 * inspects the parsed options, bad rows a piece of the expected error text.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace app {
namespace {

// The name becomes part of the test's name, so it must be unique in its table and made of letters,
// digits and underscores.
struct GoodCase {
  const char* name;
  std::vector<std::string_view> args;
  std::function<void(const AppOptions&)> check;
};

class ParsesGoodCommandLines : public ::testing::TestWithParam<GoodCase> {};

TEST_P(ParsesGoodCommandLines, SetsTheOptions) {
  const ParsedOptions parsed = ParseAppOptions(GetParam().args);
  // ASSERT ends the test here, so a row's check does not run on the options of a failed parse.
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  GetParam().check(parsed.options);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParsesGoodCommandLines,
    ::testing::Values(
        GoodCase{"Nothing", {},
                 [](const AppOptions& o) {
                   // Frames and seed are optional values, so "not given" stays distinct from a
                   // given 0, which the EqualsForm row covers.
                   EXPECT_FALSE(o.headless);
                   EXPECT_FALSE(o.frames.has_value());
                   EXPECT_FALSE(o.seed.has_value());
                   EXPECT_TRUE(o.dataDir.empty());
                   EXPECT_TRUE(o.contentDir.empty());
                   EXPECT_TRUE(o.screenshot.empty());
                 }},
        GoodCase{"HeadlessScreenshot",
                 {"--headless", "--frames", "120", "--screenshot", "out.png"},
                 [](const AppOptions& o) {
                   EXPECT_TRUE(o.headless);
                   EXPECT_EQ(o.frames, 120);
                   EXPECT_EQ(o.screenshot, "out.png");
                 }},
        GoodCase{"Folders", {"--data-dir", "/tmp/d", "--content", "c o n"},
                 [](const AppOptions& o) {
                   // Spaces inside an argument belong to the value; it is not split again.
                   EXPECT_EQ(o.dataDir, "/tmp/d");
                   EXPECT_EQ(o.contentDir, "c o n");
                 }},
        GoodCase{"EqualsForm", {"--frames=0", "--seed=18446744073709551615", "--data-dir=a=b"},
                 [](const AppOptions& o) {
                   // Zero is a valid frame count, the seed is the largest unsigned 64-bit number,
                   // and only the first equals sign separates name from value, so "--data-dir=a=b"
                   // gives "a=b".
                   EXPECT_EQ(o.frames, 0);
                   EXPECT_EQ(o.seed, 18446744073709551615ull);
                   EXPECT_EQ(o.dataDir, "a=b");
                 }},
        GoodCase{"LaterValueWins", {"--frames", "3", "--frames", "4"},
                 [](const AppOptions& o) { EXPECT_EQ(o.frames, 4); }},
        GoodCase{"ValueLooksLikeAnOption", {"--screenshot", "--headless"},
                 [](const AppOptions& o) {
                   // An option that needs a value takes the next argument whatever it looks like,
                   // so --headless is used up as the file name and the switch stays off.
                   EXPECT_EQ(o.screenshot, "--headless");
                   EXPECT_FALSE(o.headless);
                 }},
        GoodCase{"ScriptAndDump", {"--script", "tools/gallery/loading.script", "--dump=scene.json"},
                 [](const AppOptions& o) {
                   EXPECT_EQ(o.script, "tools/gallery/loading.script");
                   EXPECT_EQ(o.dump, "scene.json");
                 }},
        GoodCase{"Switches", {"--device-id", "-h"},
                 [](const AppOptions& o) {
                   EXPECT_TRUE(o.printDeviceId);
                   EXPECT_TRUE(o.help);
                 }},
        GoodCase{"AutoplayWithAndWithoutSettings", {"--autoplay", "--headless"},
                 [](const AppOptions& o) {
                   // Settings for --autoplay can come only after an equals sign; the bare form
                   // leaves the settings text empty and --headless is read as its own option.
                   EXPECT_EQ(o.autoplay, std::string());
                   EXPECT_TRUE(o.headless) << "a bare --autoplay takes no value from the next argument";
                 }},
        GoodCase{"AutoplaySettings", {"--autoplay=seed=2,until=part:1"},
                 [](const AppOptions& o) { EXPECT_EQ(o.autoplay, std::string("seed=2,until=part:1")); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The fragment is searched for anywhere in the error, so the wording around it may change without
// breaking the row.
struct BadCase {
  const char* name;
  std::vector<std::string_view> args;
  const char* errorFragment;
};

class RejectsBadCommandLines : public ::testing::TestWithParam<BadCase> {};

TEST_P(RejectsBadCommandLines, WithAnErrorNamingTheProblem) {
  const ParsedOptions parsed = ParseAppOptions(GetParam().args);
  EXPECT_FALSE(parsed.Ok());
  EXPECT_NE(parsed.error.find(GetParam().errorFragment), std::string::npos) << parsed.error;
}

// An absent value is reported with the option's placeholder ("--frames needs N"), an empty one
// after the equals sign as "needs a value". Numbers must be digits to the end, so "12x" fails
// instead of giving 12. 99999999999 would fit the seed's range but is refused as a frame count.
// Autoplay settings are checked during parsing too, so a bad "until" fails here and not later.
INSTANTIATE_TEST_SUITE_P(
    Table, RejectsBadCommandLines,
    ::testing::Values(BadCase{"Unknown", {"--headless", "--fly"}, "unknown option '--fly'"},
                      BadCase{"Positional", {"game.sav"}, "unknown option 'game.sav'"},
                      BadCase{"MissingValue", {"--frames"}, "--frames needs N"},
                      BadCase{"EmptyValue", {"--data-dir="}, "--data-dir needs a value"},
                      BadCase{"NotANumber", {"--frames", "ten"}, "'ten'"},
                      BadCase{"NegativeFrames", {"--frames", "-1"}, "'-1'"},
                      BadCase{"TrailingJunk", {"--seed", "12x"}, "'12x'"},
                      BadCase{"NegativeSeed", {"--seed", "-5"}, "'-5'"},
                      BadCase{"TooLarge", {"--frames", "99999999999"}, "'99999999999'"},
                      BadCase{"SwitchWithValue", {"--headless=yes"}, "--headless takes no value"},
                      BadCase{"ScriptWithoutFile", {"--script"}, "--script needs FILE"},
                      BadCase{"EmptyDump", {"--dump="}, "--dump needs a value"},
                      BadCase{"AutoplaySettingsOnlyAfterEquals", {"--autoplay", "until=all"}, "unknown option 'until=all'"},
                      BadCase{"BadAutoplaySettings", {"--autoplay=until=level:3"}, "--autoplay: until must be"}),
    [](const auto& info) { return std::string(info.param.name); });

// The list is kept by hand: a new option needs its line added here, or its absence from the usage
// text goes unnoticed.
TEST(AppUsage, ListsEveryOptionWithItsValue) {
  const std::string usage = Usage();
  for (const char* line : {"--data-dir DIR", "--content DIR", "--headless", "--frames N",
                           "--screenshot FILE", "--script FILE", "--dump FILE", "--seed N", "--autoplay[=SETTINGS]", "--device-id",
                           "--help"}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line;
  }
}

// The count of 4 includes the program name. If it were not skipped, "starspin" would be refused as
// an unknown option, as "game.sav" is in the table above.
TEST(AppOptionsArgv, SkipsTheProgramName) {
  const char* argv[] = {"starspin", "--headless", "--frames", "5"};
  const ParsedOptions parsed = ParseAppOptions(4, argv);
  ASSERT_TRUE(parsed.Ok());
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.frames, 5);
}

}  // namespace
}  // namespace app
