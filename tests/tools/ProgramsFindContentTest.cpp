// Every program finds the shipped content by the same rule when started from another folder with
// no STARSPIN_CONTENT_DIR: the game and the tools run from the build, whose source tree holds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunProgram;

struct ProgramCase {
  const char* name;
  const char* program;
  std::vector<std::string> args;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class ProgramsFindContent : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramsFindContent, FromAnotherFolderWithoutTheVariable) {
  testing_support::TempDir elsewhere;
  std::vector<std::string> args = GetParam().args;
  for (std::string& arg : args)
    if (arg == "DATA") arg = (elsewhere.Path() / "data").string();

  const auto run = RunProgram(GetParam().program, args, elsewhere.Path());

  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.err.find("No content folder"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ProgramsFindContent,
    ::testing::Values(ProgramCase{"Game", STARSPIN_GAME_PROGRAM, {"--headless", "--frames", "30", "--data-dir", "DATA"}},
                      ProgramCase{"Validator", STARSPIN_VALIDATE_PROGRAM, {}},
                      ProgramCase{"Simulator", STARSPIN_SIM_PROGRAM, {"--players", "1", "--workers", "1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramsFindContent, TheValidatorNamesTheSourceTreesContent) {
  testing_support::TempDir elsewhere;
  const auto run = RunProgram(STARSPIN_VALIDATE_PROGRAM, {}, elsewhere.Path());
  EXPECT_NE(run.out.find(std::string("Content: ") + STARSPIN_SOURCE_CONTENT + "\n"), std::string::npos) << run.out;
}

}  // namespace
