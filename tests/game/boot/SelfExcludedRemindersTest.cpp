// A launch closed by the self-exclusion gate reminds the player of nothing: a pause after the
// block schedules no notification (the balance was never loaded, so a coin reminder would be
// false too), while the same launch of a player who is not listed schedules them as usual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DeviceId.h"
#include "game/boot/BootFixture.h"
#include "game/notifications/NotificationsAndroid.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "sdk/notifications/RecordingDesktopNotifier.h"

namespace game {
namespace {

using testing::Launch;

// A returning player who accepted the policy and keeps reminders on, on a short balance (so that
// the coin reminder would be due too).
void WriteReturningPlayerSave(const std::filesystem::path& dataFolder) {
  SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  save.CurrentSave().gameCount = 12;
  save.CurrentSave().isPrivacyPolicyAccepted = true;
  save.CurrentSave().settings.isNotificationOn = true;
  save.CurrentSave().basicCurrency = 20;
  save.Save();
}

TEST(SelfExcludedRemindersTest, APauseAfterABlockedBootSchedulesNothing) {
  for (const bool listed : {true, false}) {
    SCOPED_TRACE(listed ? "listed" : "not listed");
    testing_support::ManualLoop loop;
    testing_support::TempDir data;
    WriteReturningPlayerSave(data.Path());
    sdk::testing::RecordingDesktopNotifier desktop;
    sdk::LocalNotificationService service(data.Path(), loop.time, loop.scheduler, desktop);
    // An earlier launch was granted the permission and registered the channel.
    NotificationsAndroid(service, loop.time).RequestAuthorization([](bool) {});
    loop.Advance(20);
    ASSERT_TRUE(service.IsPermissionGranted(NotificationsAndroid::PERMISSION_VALUE));
    NotificationsAndroid(service, loop.time).RegisterNotificationChannel();

    Launch launch(loop, data.Path());
    NotificationsManager notifications(&service, &loop.time);
    BootEnvironment environment;
    environment.scheduler = &loop.scheduler;
    environment.time = &loop.time;
    environment.dataFolder = data.Path();
    environment.services = {&launch.analytics, &launch.cloud, nullptr, &launch.remoteConfig, &launch.reachability};
    launch.boot = std::make_unique<InitManager>(
        InitManagerReferences{&launch.ui, &launch.dataManager, &launch.popups, &launch.gameFlow, &launch.tutorial,
                              &notifications},
        environment);
    const std::string deviceId =
        listed ? engine::ComputeDeviceId(engine::kDefaultMachineIdPath, data.Path()) : "another device";
    launch.reachability.SetReachable(true);
    launch.remoteConfig.SetServerValue(
        "self_excluded", R"([{"DeviceId": ")" + deviceId + R"(", "StartDate": "12/30/2025", "DurationInDays": 7}])");

    engine::Task<> boot = launch.boot->Boot({});
    loop.Advance(2000);
    ASSERT_TRUE(boot.IsCompletedSuccessfully());
    ASSERT_EQ(launch.ui.GetState(), listed ? UiController::State::SelfExcluded : UiController::State::Loaded);

    // The pause handler of the running game: the forwarder, then the reminders.
    launch.gameFlow.OnApplicationPause(true);
    notifications.OnApplicationPause(true);
    std::vector<std::string> titles;
    for (const auto& entry : service.Schedule()) titles.push_back(entry.notification.title);
    if (listed) {
      EXPECT_TRUE(titles.empty());
    } else {
      EXPECT_EQ(titles, (std::vector<std::string>{"Coin bar is full!", "We are missing you..."}));
    }
  }
}

}  // namespace
}  // namespace game
