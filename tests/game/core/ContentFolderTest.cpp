// The one rule by which the game and every tool find the content: --content, then
// STARSPIN_CONTENT_DIR, then "content" next to the program, then the installed content beside the
// program's folder, then the source tree's content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "BuildSettings.h"
#include "engine/platform/Log.h"
#include "game/core/ContentFolder.h"
#include "support/TempDir.h"

namespace {

// Sets (or removes) the variable for the test's lifetime.
class ScopedEnvironment {
 public:
  // The old value is read before anything is changed, and an absent value removes the variable
  // instead of setting it to an empty string.
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // setenv or unsetenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object: the destructor uses it again.
  const char* name_;
  // Empty means the variable was not set at all, which the destructor restores by unsetting it.
  std::optional<std::string> old_;
};

// One row of the rule: which of the five places exist, and which one must win. For the first two,
// the flag also decides whether the option or variable is given at all.
struct RuleCase {
  const char* name;
  bool option, environment, nextToProgram, installed, sourceTree;
  const char* expected;  // "option", "environment", "program", "installed", "source", or "program" when none
  bool warns;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside RuleCase; a
// failure then prints the case's name, not its raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class ContentFolderRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ContentFolderRule, TakesTheFirstPlaceInOrder) {
  const RuleCase& c = GetParam();
  testing_support::TempDir root;
  const auto place = [&](const std::string& name) { return root.Path() / name; };
  const std::filesystem::path program = place("bin");
  std::filesystem::create_directories(program);
  // Normalised because paths compare by their text: a ".." left in one of two spellings of the
  // same folder would make them unequal.
  const std::filesystem::path installed = (program / build_settings::kInstalledContentFromProgram).lexically_normal();
  // The first element spells out std::pair so that the list's type can be deduced; the braced ones
  // after it convert to that type.
  for (const auto& [present, folder] : {std::pair{c.option, place("option")}, {c.environment, place("environment")},
                                        {c.nextToProgram, program / "content"}, {c.installed, installed},
                                        {c.sourceTree, place("source")}}) {
    if (present) std::filesystem::create_directories(folder);
  }
  // Without an environment case the variable is removed, so a value set on the developer's machine
  // cannot decide the result.
  const ScopedEnvironment environment(game::kContentDirEnvironmentVariable,
                                      c.environment ? std::optional(place("environment").string()) : std::nullopt);
  engine::ScopedLogCapture log;

  const std::filesystem::path found = game::ResolveContentFolder(
      c.option ? std::optional(place("option").string()) : std::nullopt, program, place("source"));

  const std::string expected = c.expected;
  // "option", "environment" and "source" are also the folder names under the root, so they need no
  // branch of their own.
  const std::filesystem::path wanted = expected == "program"     ? program / "content"
                                       : expected == "installed" ? installed
                                                                 : place(expected);
  EXPECT_EQ(found, wanted);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "No content folder"), c.warns ? 1 : 0);
}

// Each row takes away the place that won the row before, so the next in order must win; the last
// row has none left and expects the warning.
INSTANTIATE_TEST_SUITE_P(
    Places, ContentFolderRule,
    ::testing::Values(RuleCase{"OptionFirst", true, true, true, true, true, "option", false},
                      RuleCase{"EnvironmentBeforeTheProgramsFolder", false, true, true, true, true, "environment", false},
                      RuleCase{"NextToTheProgram", false, false, true, true, true, "program", false},
                      RuleCase{"TheInstalledContentBeforeTheSourceTree", false, false, false, true, true, "installed", false},
                      RuleCase{"TheSourceTreeWhenNothingIsInstalled", false, false, false, false, true, "source", false},
                      RuleCase{"NowhereWarnsAndNamesTheProgramsFolder", false, false, false, false, false, "program", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContentFolder, AFolderAskedForIsKeptEvenWhenMissingWithAWarning) {
  testing_support::TempDir root;
  const ScopedEnvironment environment(game::kContentDirEnvironmentVariable, std::nullopt);
  engine::ScopedLogCapture log;
  const std::filesystem::path missing = root.Path() / "missing";
  // The source folder exists, so falling through to it would give a different path and fail the
  // test.
  std::filesystem::create_directories(root.Path() / "source");
  EXPECT_EQ(game::ResolveContentFolder(missing.string(), root.Path(), root.Path() / "source"), missing);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "No content folder at " + missing.string()), 1);
}

}  // namespace
