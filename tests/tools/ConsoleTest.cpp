// What a normal launch shows on the console: warnings and errors only (an offline launch has
// none), every line with --verbose; the log file in the data folder keeps every line, among them
// the failed fetch that every launch without a remote URL logs.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunProgram;

constexpr const char* kOfflineFetchLine = "[error] [RemoteConfig] IsFetchComplete was unsuccessful";

std::string LogFile(const std::filesystem::path& data) {
  std::ifstream file(data / "logs" / "starspin.log");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Console, AnOfflineLaunchPrintsNothingAndTheLogKeepsEveryLine) {
  testing_support::TempDir data;
  const auto run = RunProgram(STARSPIN_GAME_PROGRAM, {"--headless", "--frames", "60", "--data-dir", data.Str()},
                              data.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::string log = LogFile(data.Path());
  EXPECT_NE(log.find(kOfflineFetchLine), std::string::npos) << log;
  EXPECT_NE(log.find("[info] [App] Starting headless"), std::string::npos) << log;
}

TEST(Console, VerbosePrintsEveryLineTheOfflineFetchAmongThem) {
  testing_support::TempDir data;
  const auto run = RunProgram(STARSPIN_GAME_PROGRAM,
                              {"--headless", "--frames", "60", "--data-dir", data.Str(), "--verbose"}, data.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(kOfflineFetchLine), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("[info] [App] Starting headless"), std::string::npos) << run.err;
}

TEST(Console, AFetchThatFailsAtAGivenAddressIsShown) {
  testing_support::TempDir data;
  const auto run = RunProgram(STARSPIN_GAME_PROGRAM,
                              {"--headless", "--frames", "60", "--data-dir", data.Str(), "--remote-config",
                               "file://" + (data.Path() / "missing.json").string()},
                              data.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find(kOfflineFetchLine), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("[info]"), std::string::npos) << run.err;
}

}  // namespace
