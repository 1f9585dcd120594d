// A device on the remote self-exclusion list boots into the block and the game never opens: the
// loads all run, but the launch is not counted, no "app_open" is sent or queued, and the pause
// forwarder stays unwired. Once with the document from the scripted service, and once fetched by
// the real service from a file:// address naming this machine's device id, as
// `starspin --remote-config file://… --data-dir DIR` does with the id `starspin --device-id` prints.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/platform/DeviceId.h"
#include "engine/platform/Log.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/boot/BootFixture.h"
#include "game/boot/ServicesManager.h"
#include "game/privacy/PrivacyPolicyManager.h"
#include "game/privacy/SelfExclusionManager.h"
#include "sdk/remote_config/CurlRemoteConfigService.h"
#include "sdk/remote_config/RemoteConfigUrl.h"

namespace game {
namespace {

using testing::Launch;

// The manual loop starts on 2026-01-01 (UTC); this block covers it.
std::string SelfExcludedDocument(const std::string& deviceId) {
  return R"([{"DeviceId": ")" + deviceId + R"(", "StartDate": "12/30/2025", "DurationInDays": 7}])";
}

// A returning player (three launches so far) who accepted the privacy policy, so that analytics
// collects from the first load on and a missing "app_open" means it was never sent.
void WriteReturningPlayerSave(const std::filesystem::path& dataFolder) {
  SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  save.CurrentSave().isPrivacyPolicyAccepted = true;
  save.CurrentSave().gameCount = 3;
  save.Save();
}

int GameCountInSaveFile(const std::filesystem::path& dataFolder) {
  SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  return save.CurrentSave().gameCount;
}

bool AppOpenSentOrQueued(const Launch& launch) {
  if (!launch.EventsNamed("app_open").empty()) return true;
  for (const auto& event : launch.boot->Managers()->services->AnalyticsManager().EventsToSend())
    if (event->Name() == "app_open") return true;
  return false;
}

class SelfExclusionTest : public ::testing::Test {
 protected:
  SelfExclusionTest() { WriteReturningPlayerSave(data.Path()); }

  // What `starspin --device-id` prints for this data folder.
  std::string ThisDeviceId() const { return engine::ComputeDeviceId(engine::kDefaultMachineIdPath, data.Path()); }

  testing_support::ManualLoop loop;
  testing_support::TempDir data;
};

TEST_F(SelfExclusionTest, AListedDeviceSeesOnlyTheBlockAndTheLaunchIsNotCounted) {
  const std::string deviceId = ThisDeviceId();
  std::string otherCase = deviceId;
  for (char& c : otherCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ASSERT_NE(otherCase, deviceId);

  const struct {
    const char* what;
    std::string listed;
    bool blocked;
  } cases[] = {
      {"this device listed", deviceId, true},
      {"this device's id in capitals", otherCase, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir folder;
    std::filesystem::copy(data.Path(), folder.Path(), std::filesystem::copy_options::recursive);
    Launch launch(loop, folder.Path());
    launch.reachability.SetReachable(true);
    launch.remoteConfig.SetServerValue("self_excluded", SelfExcludedDocument(c.listed));
    engine::ScopedLogCapture log;

    engine::Task<> boot = launch.boot->Boot({});
    loop.Advance(2000);
    ASSERT_TRUE(boot.IsCompletedSuccessfully());

    ASSERT_EQ(launch.boot->Managers()->privacyPolicy->DeviceId(), deviceId);
    EXPECT_EQ(launch.ui.steps.size(), 16u) << "every manager loads before the check";
    EXPECT_EQ(launch.boot->Managers()->selfExclusion->IsExcluded(), c.blocked);
    if (c.blocked) {
      EXPECT_EQ(launch.ui.GetState(), UiController::State::SelfExcluded);
      EXPECT_FALSE(launch.gameFlow.IsWired());
      EXPECT_FALSE(AppOpenSentOrQueued(launch));
      EXPECT_FALSE(launch.EventsNamed("loading_step").empty()) << "analytics was collecting";
      EXPECT_EQ(launch.boot->Managers()->save->CurrentSave().gameCount, 3);
      EXPECT_EQ(log->Count(engine::LogLevel::Info, "[InitManager] This device is self-excluded"), 1);
    } else {
      EXPECT_EQ(launch.ui.GetState(), UiController::State::Loaded);
      EXPECT_TRUE(launch.gameFlow.IsWired());
      EXPECT_EQ(launch.EventsNamed("app_open").size(), 1u);
      EXPECT_EQ(launch.boot->Managers()->save->CurrentSave().gameCount, 4);
    }
    launch.boot->Managers()->save->Save();
    launch.boot->Managers()->save->Flush();
    EXPECT_EQ(GameCountInSaveFile(folder.Path()), c.blocked ? 3 : 4);
  }
}

TEST_F(SelfExclusionTest, ADocumentFetchedFromAFileAddressListingThisMachineKeepsTheGameClosed) {
  testing_support::TempDir server;
  const std::filesystem::path document = server.Path() / "remote-config.json";
  std::ofstream(document) << R"({"self_excluded": )" << SelfExcludedDocument(ThisDeviceId()) << "}";

  Launch launch(loop, data.Path());
  sdk::RemoteConfigSettings settings;
  settings.url = sdk::ResolveRemoteConfigUrl("file://" + document.string());
  sdk::CurlRemoteConfigService fetchingService(data.Path(), loop.time, settings, &loop.scheduler);
  engine::FixedNetworkReachability online(true);
  BootEnvironment environment;
  environment.scheduler = &loop.scheduler;
  environment.time = &loop.time;
  environment.dataFolder = data.Path();
  environment.services = {&launch.analytics, &launch.cloud, nullptr, &fetchingService, &online};
  launch.boot = std::make_unique<InitManager>(
      InitManagerReferences{&launch.ui, &launch.dataManager, &launch.popups, &launch.gameFlow, &launch.tutorial,
                            &launch.notifications},
      environment);

  engine::Task<> boot = launch.boot->Boot({});
  // The fetch ends on its own thread and its completion on the next frame.
  for (int frame = 0; frame < 600 && !boot.IsCompleted(); ++frame) {
    fetchingService.JoinFetchWorkers();
    loop.scheduler.AdvanceFrames(1);
  }
  ASSERT_TRUE(boot.IsCompletedSuccessfully());

  EXPECT_EQ(fetchingService.Info().lastFetchStatus, sdk::LastFetchStatus::Success);
  EXPECT_EQ(launch.ui.GetState(), UiController::State::SelfExcluded);
  EXPECT_FALSE(launch.gameFlow.IsWired());
  EXPECT_FALSE(AppOpenSentOrQueued(launch));
  EXPECT_EQ(launch.boot->Managers()->save->CurrentSave().gameCount, 3);

  // Going on running frames changes nothing: the game stays closed for this run.
  loop.Advance(5000);
  EXPECT_EQ(launch.ui.GetState(), UiController::State::SelfExcluded);
  EXPECT_FALSE(AppOpenSentOrQueued(launch));
}

}  // namespace
}  // namespace game
