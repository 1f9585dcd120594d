// The first-time tutorial played through the real program on a fresh data folder: consent, the
// two guided spins, the merges between the cells each step opens, the coins cashed, the chest
// sent to the puzzle tab and opened from its queue, the continue buttons and a last tab press.
// The save read back afterwards says the tutorial is done, and the analytics file holds one
// "ftue_step" per step.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "StarspinRun.h"

namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string> FtueStepNames(const std::filesystem::path& dataDir) {
  std::vector<std::string> names;
  std::ifstream file(dataDir / "analytics" / "events.jsonl");
  for (std::string line; std::getline(file, line);) {
    if (line.empty()) continue;
    const Json event = Json::parse(line);
    if (event["name"] == "ftue_step") names.push_back(event["params"]["step_name"]);
  }
  return names;
}

// Each step waits for its overlay object before the gesture it asks for.
constexpr const char* kPlaythrough =
    "until PlayButton 20000\n"
    "click PlayButton\n"
    "until AcceptButton 3000\n"
    "click AcceptButton\n"
    "until Step1_1 3000\n"
    "wait 500\n"
    "click SpinButton\n"
    "until Step2_1 15000\n"
    "wait 300\n"
    "drag StorageGridCell[12] StorageGridCell[13]\n"
    "until Step3_1 5000\n"
    "wait 300\n"
    "drag StorageGridCell[13] StorageGridCell[7]\n"
    "until Step3_2 5000\n"
    "wait 300\n"
    "drag StorageGridCell[7] StorageGridCell[11]\n"
    "until Step3_3 5000\n"
    "wait 300\n"
    "drag StorageGridCell[11] StorageGridCell[17]\n"
    "until Step4_1 5000\n"
    "wait 300\n"
    "double-click StorageGridCell[17]\n"
    "until Step5_1 8000\n"
    "wait 300\n"
    "click SpinButton\n"
    "until Step6_1 15000\n"
    "wait 300\n"
    "drag StorageGridCell[17] StorageGridCell[22]\n"
    "until Step7_0 5000\n"
    "wait 300\n"
    "click ContinueButton\n"
    "until Step7_1 3000\n"
    "wait 300\n"
    "double-click StorageGridCell[22]\n"
    "until Step8_1 5000\n"
    "wait 800\n"
    "click ContinueButton\n"
    "until Step8_2 3000\n"
    "wait 300\n"
    "click ContinueButton\n"
    "until Step10_1 3000\n"
    "wait 800\n"
    "double-click ChestQueueElement\n"
    "until Step10_2 8000\n"
    "wait 1500\n"
    "click ContinueButton\n"
    "until Step11_1 8000\n"
    "wait 1000\n"
    "click TabButton[1]\n"
    "wait 1500\n"
    "dump done.json\n";

TEST(TutorialScript, AFreshPlayerPlaysTheWholeTutorialAndTheSaveSaysItIsDone) {
  e2e::StarspinRun run;
  const e2e::RunResult result = run.Script(kPlaythrough, {"--seed", "3"});
  ASSERT_EQ(result.exitCode, 0) << result.err;

  const auto done = run.ReadJson("done.json");
  ASSERT_TRUE(done);
  EXPECT_EQ(e2e::FindInDump(*done, "TutorialUi"), nullptr) << "the overlay is gone";

  const e2e::RunResult saved = run.ReadSave();
  ASSERT_EQ(saved.exitCode, 0) << saved.err;
  const Json save = Json::parse(saved.out);
  EXPECT_EQ(save["isBaseTutorialCompleted"], true);
  EXPECT_EQ(save["isPrivacyPolicyAccepted"], true);

  EXPECT_EQ(FtueStepNames(run.DataDir()),
            (std::vector<std::string>{"step_1_1", "step_1_2", "step_2_1", "step_3_1", "step_3_2", "step_3_3",
                                      "step_4_1", "step_4_2", "step_5_1", "step_5_2", "step_6_1", "step_7_0",
                                      "step_7_1", "step_8_1", "step_8_2", "step_10_1", "step_10_2", "step_11_1"}));

  // The next launch goes straight to the game.
  const e2e::RunResult again = run.Script(
      "until PlayButton 20000\n"
      "click PlayButton\n"
      "wait 1000\n"
      "dump again.json\n");
  ASSERT_EQ(again.exitCode, 0) << again.err;
  const auto next = run.ReadJson("again.json");
  ASSERT_TRUE(next);
  EXPECT_EQ(e2e::FindInDump(*next, "TutorialUi"), nullptr);
  EXPECT_EQ(FtueStepNames(run.DataDir()).size(), 18u) << "no step runs again";
}

}  // namespace
