// The whole boot through the game's startup function, headless on a manual frame loop: a first
// launch on an empty data folder reaches the loaded state with the first-play grid, and with a
// save whose player accepted the privacy policy the analytics file holds the seventeen loading
// steps and then the app-open event, "True" on the first launch and "False" on the next. Ending a
// session takes the game's nodes and managers down while the stand-ins they use are still there.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/platform/NetworkReachability.h"
#include "engine/scene/Scene.h"
#include "game/ads/AdsManager.h"
#include "game/core/ManagerHandler.h"
#include "game/boot/GameStartup.h"
#include "game/boot/InitManager.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/shell/UiController.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace game {
namespace {

constexpr int kFrames = 60;

std::filesystem::path ShippedContent() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

std::vector<nlohmann::ordered_json> ReadEvents(const std::filesystem::path& dataFolder) {
  std::vector<nlohmann::ordered_json> events;
  std::ifstream file(dataFolder / "analytics" / "events.jsonl");
  for (std::string line; std::getline(file, line);)
    if (!line.empty()) events.push_back(nlohmann::ordered_json::parse(line));
  return events;
}

// One headless run of the game: a scene on a manual loop, offline, for a number of frames.
struct HeadlessRun {
  explicit HeadlessRun(const std::filesystem::path& dataFolder, std::optional<std::string> remoteConfigUrl = {}) {
    GameContext context;
    context.scene = &scene;
    context.scheduler = &loop.scheduler;
    context.time = &loop.time;
    context.dataFolder = dataFolder;
    context.contentFolder = ShippedContent();
    // Offline unless there is a document to fetch.
    context.reachability = remoteConfigUrl ? &online : &offline;
    context.remoteConfigUrl = std::move(remoteConfigUrl);
    session = StartGame(context);
  }
  void RunFrames(int frames) { loop.scheduler.AdvanceFrames(frames); }

  testing_support::ManualLoop loop;
  engine::FixedNetworkReachability offline{false};
  engine::FixedNetworkReachability online{true};
  engine::Scene scene{loop.scheduler};
  std::unique_ptr<GameSession> session;
};

void AcceptPrivacyPolicyInSave(const std::filesystem::path& dataFolder) {
  SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  save.CurrentSave().isPrivacyPolicyAccepted = true;
  save.Save();
}

TEST(HeadlessBootTest, AFirstLaunchOnAnEmptyFolderReachesTheLoadedStateWithTheFirstPlayGrid) {
  testing_support::TempDir data;
  HeadlessRun run(data.Path());
  ASSERT_NE(run.session, nullptr);
  run.RunFrames(kFrames);

  EXPECT_EQ(run.session->Ui().GetState(), UiController::State::Loaded);
  ASSERT_NE(ManagerHandler::Instance(), nullptr);
  GameSave& save = ManagerHandler::Instance()->SaveManager()->CurrentSave();
  EXPECT_EQ(save.storageCellStates.size(), 25u);
  EXPECT_EQ(save.storageItemStates.size(), 24u);
  EXPECT_EQ(save.gameCount, 1);
  // Without consent nothing is collected.
  EXPECT_TRUE(ReadEvents(data.Path()).empty());
}

TEST(HeadlessBootTest, AnAcceptedSaveRecordsTheLoadingStepsAndAppOpenOnEachLaunch) {
  testing_support::TempDir data;
  AcceptPrivacyPolicyInSave(data.Path());

  for (const char* firstOpen : {"True", "False"}) {
    SCOPED_TRACE(firstOpen);
    std::filesystem::remove(data.Path() / "analytics" / "events.jsonl");
    {
      HeadlessRun run(data.Path());
      ASSERT_NE(run.session, nullptr);
      run.RunFrames(kFrames);
      ASSERT_EQ(run.session->Ui().GetState(), UiController::State::Loaded);
      // The launch count reaches the file with the next save.
      ManagerHandler::Instance()->SaveManager()->Save();
    }
    const auto events = ReadEvents(data.Path());
    ASSERT_EQ(events.size(), 18u);
    for (int i = 0; i < 17; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(events[i]["name"], "loading_step");
      EXPECT_EQ(events[i]["params"]["step_number"], i - 1);
      EXPECT_TRUE(events[i]["params"]["step_name"].is_string());
      EXPECT_TRUE(events[i]["params"]["step_duration"].is_number_float());
    }
    EXPECT_EQ(events[0]["params"]["step_name"], "Init end");
    EXPECT_EQ(events[1]["params"]["step_name"], "game::SaveManager");
    EXPECT_EQ(events[16]["params"]["step_name"], "game::NotificationsManager");
    EXPECT_EQ(events[17]["name"], "app_open");
    EXPECT_EQ(events[17]["params"]["is_first_open"], firstOpen);
    EXPECT_TRUE(events[17]["params"]["loading_duration"].is_number_float());
  }
}

// With an "ads" document the ads manager listens to the ad network the session owns; the session
// must take the manager down before the network goes (a sanitizer build sees the late unsubscribe).
TEST(HeadlessBootTest, EndingTheSessionTakesTheGameDownBeforeTheServicesItOwns) {
  testing_support::TempDir data;
  testing_support::TempDir server;
  const std::filesystem::path document = server.Path() / "remote-config.json";
  std::ofstream(document)
      << R"({"ads": {"BannerPlacement": "b", "InterstitialPlacement": "i", "RewardPlacement": "r", "RewardAdCap": 3}})";

  HeadlessRun run(data.Path(), "file://" + document.string());
  ASSERT_NE(run.session, nullptr);
  for (int frame = 0; frame < kFrames; ++frame) {
    run.loop.scheduler.WaitForExternalWork(std::chrono::seconds(10));  // the fetch runs on a thread
    run.RunFrames(1);
  }
  ASSERT_EQ(run.session->Ui().GetState(), UiController::State::Loaded);
  ASSERT_TRUE(ManagerHandler::Instance()->AdsManager()->IsInit());

  run.session.reset();
  EXPECT_EQ(run.scene.Find("Game"), nullptr);
  EXPECT_EQ(ManagerHandler::Instance(), nullptr);
}

}  // namespace
}  // namespace game
