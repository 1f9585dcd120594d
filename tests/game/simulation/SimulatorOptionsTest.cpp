/*
 * Checks how command-line arguments become simulator options and how remote documents are read
 * from a file URL. Both functions return an empty result on refusal and put the reason in the
 * caller's error string, so the tests check the two together.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game/simulation/SimulatorOptions.h"
#include "support/TempDir.h"

namespace game::simulation {
namespace {

TEST(SimulatorOptionsTest, ReadsEveryOption) {
  std::string error;
  const auto options = ParseSimulatorOptions({"--players", "12", "--seed", "77", "--config", "file:///tmp/c.json",
                                              "--content", "/c", "--json", "out.json", "--workers", "3",
                                              "--max-spins", "500", "--max-days", "2.5"},
                                             error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->players, 12);
  EXPECT_EQ(options->seed, 77u);
  EXPECT_EQ(options->configUrl, "file:///tmp/c.json");
  EXPECT_EQ(options->contentFolder, "/c");
  EXPECT_EQ(options->jsonFile, std::filesystem::path("out.json"));
  EXPECT_EQ(options->workers, 3);
  EXPECT_EQ(options->maxSpins, 500);
  EXPECT_DOUBLE_EQ(options->maxDays, 2.5);
}

TEST(SimulatorOptionsTest, RefusesBadArgumentsWithTheReason) {
  // A number must use up its whole text, so "12x" is refused rather than read as 12, and a
  // negative seed is refused rather than wrapped to a large unsigned value. "--json" stands last,
  // with nothing after it to take as its value.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--players", "0"}, "bad value for --players"},
      {{"--players", "12x"}, "bad value for --players"},
      {{"--seed", "-1"}, "bad value for --seed"},
      {{"--max-days", "soon"}, "bad value for --max-days"},
      {{"--json"}, "--json needs a value"},
      {{"--speed", "9"}, "unknown option --speed"},
      {{"stray"}, "unknown argument stray"},
  };
  for (const auto& [arguments, reason] : cases) {
    SCOPED_TRACE(reason);
    std::string error;
    EXPECT_FALSE(ParseSimulatorOptions(arguments, error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST(SimulatorOptionsTest, RemoteDocumentsComeFromAFileUrl) {
  testing_support::TempDir folder;
  const auto path = folder.Path() / "remote.json";
  std::ofstream(path) << R"({"basic": {"SpinCost": 20}, "ads": "{}"})";
  std::string error;
  const auto documents = FetchRemoteDocuments("file://" + path.string(), error);
  ASSERT_TRUE(documents) << error;
  // A document given as a JSON object comes back as compact text, without the space after the
  // colon, while one given as a string comes back as that string's content, without added quotes.
  EXPECT_EQ(documents->at("basic"), R"({"SpinCost":20})");
  EXPECT_EQ(documents->at("ads"), "{}");

  // Reopening the file truncates it, and the temporary stream closes at the end of the statement,
  // so the fetch sees just this text. It is valid JSON, but an array has no document names.
  std::ofstream(path) << "[1, 2]";
  EXPECT_FALSE(FetchRemoteDocuments("file://" + path.string(), error));
  EXPECT_NE(error.find("does not hold remote documents"), std::string::npos) << error;
  EXPECT_FALSE(FetchRemoteDocuments("file://" + (folder.Path() / "missing.json").string(), error));
  EXPECT_NE(error.find("cannot fetch"), std::string::npos) << error;
}

}  // namespace
}  // namespace game::simulation
