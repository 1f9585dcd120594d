// The shell through the real program: a first session from the loading screen (consent in the
// privacy popup) into the game window, its tabs and the settings; and a content folder whose data
// cannot be read, which keeps the loading screen up with the reason and fails the headless run.
#include <gtest/gtest.h>

#include <fstream>

#include "StarspinRun.h"
#include "support/TempDir.h"

namespace {

bool Visible(const nlohmann::ordered_json& dump, const char* name) {
  const auto* node = e2e::FindInDump(dump, name);
  return node && (*node)["visible"] == true;
}

// The save a first launch leaves, with the first-time tutorial marked done so that the session
// reaches the shell itself (the tutorial has its own script test); consent is still to be given.
void SeedFirstLaunchWithTheTutorialDone(e2e::StarspinRun& run) {
  ASSERT_EQ(run.Script("until PlayButton 20000\n").exitCode, 0);
  const e2e::RunResult first = run.ReadSave();
  ASSERT_EQ(first.exitCode, 0) << first.err;
  nlohmann::ordered_json save = nlohmann::ordered_json::parse(first.out);
  ASSERT_EQ(save["isPrivacyPolicyAccepted"], false);
  save["isBaseTutorialCompleted"] = true;
  ASSERT_EQ(run.SeedSave(save.dump()).exitCode, 0);
}

TEST(ShellScript, AFirstSessionConsentsPlaysAndSwitchesTabsAndSettings) {
  e2e::StarspinRun run;
  ASSERT_NO_FATAL_FAILURE(SeedFirstLaunchWithTheTutorialDone(run));
  const e2e::RunResult result = run.Script(
      "until PlayButton 20000\n"
      "click PlayButton\n"
      "until AcceptButton 2000\n"
      "click AcceptButton\n"
      "until StoragePanel 2000\n"
      "dump storage.json\n"
      "click TabButton[2]\n"
      "wait 400\n"
      "dump collection.json\n"
      "click TabButton[1]\n"
      "click SettingsButton\n"
      "until SettingsView 1000\n"
      "click MusicButton\n"
      "wait 200\n"
      "dump settings.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;

  const auto storage = run.ReadJson("storage.json");
  ASSERT_TRUE(storage);
  EXPECT_FALSE(Visible(*storage, "LoaderWindow"));
  EXPECT_TRUE(Visible(*storage, "TopBar"));
  const auto* counter = e2e::FindInDump(*storage, "BasicCurrency");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ((*counter)["text"], "500/47");

  const auto collection = run.ReadJson("collection.json");
  ASSERT_TRUE(collection);
  EXPECT_TRUE(Visible(*collection, "PictureCollectionPanel"));
  EXPECT_TRUE(Visible(*collection, "CollectionBackground"));
  EXPECT_FALSE(Visible(*collection, "StoragePanel"));

  const auto settings = run.ReadJson("settings.json");
  ASSERT_TRUE(settings);
  EXPECT_TRUE(Visible(*settings, "StoragePanel"));
  EXPECT_TRUE(Visible(*settings, "MusicOff"));
  EXPECT_TRUE(Visible(*settings, "SoundOn"));
}

TEST(ShellScript, UnreadableDataKeepsTheLoadingScreenWithTheReasonAndFailsTheRun) {
  for (const char* catalogue : {static_cast<const char*>(nullptr), "{"}) {
    SCOPED_TRACE(catalogue ? catalogue : "no catalogue");
    testing_support::TempDir content;
    if (catalogue) std::ofstream(content.Path() / "catalogue.json") << catalogue;
    e2e::StarspinRun run;
    const e2e::RunResult result = run.Script("wait 500\ndump failed.json\n", {"--content", content.Path().string()});
    EXPECT_NE(result.exitCode, 0) << result.err;
    EXPECT_NE(result.exitCode, 3) << result.err;  // the script itself ran
    const auto scene = run.ReadJson("failed.json");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(Visible(*scene, "LoaderWindow"));
    EXPECT_FALSE(Visible(*scene, "PlayButton"));
    const auto* status = e2e::FindInDump(*scene, "Status");
    ASSERT_NE(status, nullptr);
    EXPECT_NE((*status)["text"].get<std::string>().find("could not be read"), std::string::npos);
  }
}

}  // namespace
