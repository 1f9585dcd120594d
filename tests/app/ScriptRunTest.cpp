// --script and --dump through the whole app, on the demonstration scene (in process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "app/ScriptSession.h"
#include "engine/json/FileText.h"
#include "engine/json/JsonParse.h"
#include "support/TempDir.h"

namespace app {
namespace {

// Takes the environment's folder if set, otherwise the one beside this source tree.
std::filesystem::path ContentFolder() {
  if (const char* fromEnvironment = std::getenv("STARSPIN_CONTENT_DIR")) return fromEnvironment;
  return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "content";
}

// Looks at direct children only and returns the first match, or null. The pointer refers into
// `node`, so the parsed dump must outlive it.
const nlohmann::ordered_json* Child(const nlohmann::ordered_json& node, std::string_view name) {
  for (const auto& child : node["children"]) {
    if (child["name"] == name) return &child;
  }
  return nullptr;
}

class ScriptRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // Relative script files go to the output folder.
    setenv(kScriptOutputVariable, output.Str().c_str(), 1);
  }
  // The variable belongs to the whole process; left set, it would send a later test's files to
  // this test's folder.
  void TearDown() override { unsetenv(kScriptOutputVariable); }

  int Run(const std::string& script, std::vector<std::string> extra = {}) {
    const auto file = output.Path() / "test.script";
    // The unnamed stream closes at the end of the statement, so the script is fully on disk before
    // AppMain reads it.
    std::ofstream(file) << script;
    std::vector<std::string> args = {"starspin", "--headless", "--demo",   "--data-dir", data.Str(),
                                     "--content", ContentFolder().string(), "--script", file.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    return AppMain(static_cast<int>(argv.size()), argv.data());
  }
  // Empty both when the file can't be read and when it isn't JSON, so callers check before
  // dereferencing.
  std::optional<nlohmann::ordered_json> Json(const std::string& name) {
    const auto text = engine::ReadFileText(output.Path() / name);
    return text ? engine::ParseJson(*text) : std::nullopt;
  }

  testing_support::TempDir data;
  testing_support::TempDir output;
};

TEST_F(ScriptRun, ClicksTheRealSceneAndDumpsItBeforeAndAfter) {
  const auto lastDump = output.Path() / "last.json";
  // Commands run in order, so the first dump shows the scene before the click and the second shows
  // it after the click has taken effect. The --dump file comes from the option, not from the
  // script.
  ASSERT_EQ(Run("dump before.json\nclick BurstButton\nwait 100\ndump after.json\nscreenshot after.png\n",
                {"--dump", lastDump.string()}),
            kExitOk);
  const auto before = Json("before.json");
  const auto after = Json("after.json");
  ASSERT_TRUE(before && after);
  const auto* button = Child(*before, "BurstButton");
  ASSERT_NE(button, nullptr);
  // JSON arrays compare in order, so Image has to come before Button.
  EXPECT_EQ((*button)["components"], nlohmann::ordered_json::parse(R"(["Image","Button"])"));
  EXPECT_EQ((*Child(*before, "Counter"))["text"], "Tap the button for stardust");
  EXPECT_EQ((*Child(*after, "Counter"))["text"], "Stardust bursts: 1");
  EXPECT_EQ((*Child(*after, "Sky"))["sprite"], "art/demo/sky.svg");
  EXPECT_TRUE(std::filesystem::is_regular_file(output.Path() / "after.png"));
  EXPECT_TRUE(std::filesystem::is_regular_file(lastDump)) << "--dump writes at the end";
}

TEST_F(ScriptRun, FramesCanOutlastOrCutShortTheScript) {
  EXPECT_EQ(Run("wait 50", {"--frames", "30"}), kExitOk) << "the game runs on after the script";
  // Thirty frames end long before the wait does, so the click is never reached. An unfinished
  // script counts as a failed one even though no command went wrong.
  EXPECT_EQ(Run("wait 5000\nclick BurstButton", {"--frames", "30"}), kExitScript)
      << "the run ended before the script did";
}

TEST_F(ScriptRun, ABadOrFailingScriptExitsWith3) {
  // The first click works; the second names a node the scene lacks. One failing command is enough
  // to decide the exit status.
  EXPECT_EQ(Run("click BurstButton\nclick Nowhere[3]\n"), kExitScript);
  EXPECT_EQ(Run("wait 10\nkey hyperspace\n"), kExitScript);
}

}  // namespace
}  // namespace app
