// The loading screen driven by scripts through the real program.
#include <gtest/gtest.h>

#include <filesystem>

#include "StarspinRun.h"

namespace {

TEST(LoadingScreenScript, AFirstLaunchReachesPlayAndWritesItsPictureAndScene) {
  e2e::StarspinRun run;
  // `until` gives the button up to 20000 ms to appear and fails the script otherwise, so the
  // picture and the dump are taken with play on offer.
  const e2e::RunResult result = run.Script(
      "# a first launch, offline\n"
      "until PlayButton 20000\n"
      "screenshot loading.png\n"
      "dump loading.json\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(run.Output() / "loading.png"));
  const auto scene = run.ReadJson("loading.json");
  ASSERT_TRUE(scene);
  const auto* loader = e2e::FindInDump(*scene, "LoaderWindow");
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ((*loader)["visible"], true);
  // Searched inside the loader window, not the whole scene, so a button of that name elsewhere
  // would not do.
  const auto* play = e2e::FindInDump(*loader, "PlayButton");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ((*play)["visible"], true);
  // A node can be visible and still have no size; this rules out a button nobody could press.
  EXPECT_GT((*play)["rect"]["width"].get<double>(), 0.0);
  // The game kept the first launch: the save is there for the next one.
  EXPECT_TRUE(std::filesystem::exists(run.DataDir() / "gameSave.dat"));
}

TEST(LoadingScreenScript, ASeededSaveStartsAsAReturningPlayer) {
  e2e::StarspinRun first;
  // Run for the save it leaves behind, which ReadSave then returns as text.
  ASSERT_EQ(first.Script("until PlayButton 20000\n").exitCode, 0);
  const e2e::RunResult save = first.ReadSave();
  ASSERT_EQ(save.exitCode, 0) << save.err;

  // A separate run with folders of its own: the save text is all that passes from the first player
  // to this one.
  e2e::StarspinRun returning;
  const e2e::RunResult seeded = returning.SeedSave(save.out);
  ASSERT_EQ(seeded.exitCode, 0) << seeded.err;
  const e2e::RunResult result = returning.Script("until PlayButton 20000\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(returning.LogText().find("is_first_open = False"), std::string::npos);
  // The first run's log is the counterpart: without it, a game that always reported False would
  // pass.
  EXPECT_NE(first.LogText().find("is_first_open = True"), std::string::npos);
  EXPECT_EQ(returning.SeedSave("not a save").exitCode, 1) << "the tool refuses what the game could not read";
}

TEST(LoadingScreenScript, AScriptThatCannotGoOnStopsWithStatus3NamingTheLine) {
  struct Case {
    const char* script;
    const char* message;  // a part of stderr
  };
  // Lines count from 1, so ":2:" is the second command. The fragments start at the colon, leaving
  // out the script's path, which differs from run to run.
  const Case cases[] = {
      // Refused before the game starts.
      {"wait 10\nclick\n", ":2: click: expected 'click TARGET'"},
      {"wait 10\nwait forever\n", ":2: wait forever: 'forever' is not a time"},
      // Fails while the game runs.
      {"until PlayButton 20000\nclick NoSuchButton\n", ":2: click NoSuchButton: nothing named 'NoSuchButton' is visible"},
      {"until NoSuchScreen 300\n", ":1: until NoSuchScreen 300: nothing named 'NoSuchScreen' is visible after 300 ms"},
  };
  for (const Case& c : cases) {
    // Each case gets a new run, so no save or log from the case before can affect it.
    e2e::StarspinRun run;
    const e2e::RunResult result = run.Script(c.script);
    EXPECT_EQ(result.exitCode, 3) << c.script << "\n" << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.script << "\n" << result.err;
  }
}

TEST(LoadingScreenScript, AMissingOrOversizedScriptIsRefused) {
  e2e::StarspinRun run;
  // Passes the arguments by hand so that --script can name a file nobody wrote.
  const e2e::RunResult missing =
      run.Run({"--headless", "--data-dir", run.DataDir().string(), "--script", (run.Output() / "none.txt").string()});
  EXPECT_EQ(missing.exitCode, 3);
  EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos) << missing.err;

  // 1048577 bytes, one more than the limit. It is a single comment line of '#', so its size is the
  // one thing to refuse.
  const e2e::RunResult tooBig = run.Script(std::string(1024 * 1024 + 1, '#'));
  EXPECT_EQ(tooBig.exitCode, 3);
  EXPECT_NE(tooBig.err.find("the limit is 1048576"), std::string::npos) << tooBig.err;
}

}  // namespace
