// The local-notifications stand-in: permission answers, the persisted channels and schedule, and
// delivery of what falls due while the game runs.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/json/FileText.h"
#include "engine/platform/Log.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "sdk/notifications/RecordingDesktopNotifier.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace sdk::testing {
namespace {

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
// 3600 seconds times 1'000'000 microseconds.
constexpr std::int64_t kMicrosPerHour = 3'600'000'000;

// The loop, the data folder and the recording notifier belong to the fixture, while services are
// created inside the test bodies and die first. Destroying a service and calling Start again on
// the same folder therefore plays the part of a process restart, with only the files carried over.
class LocalNotificationServiceTest : public ::testing::Test {
 protected:
  std::unique_ptr<LocalNotificationService> Start(NotificationSettings settings = {}) {
    return std::make_unique<LocalNotificationService>(data.Path(), loop.time, loop.scheduler, desktop, settings);
  }
  // The fire time is absolute, counted from the clock at the moment of the call, so advancing the
  // loop afterwards brings it closer. For hours = 24 it adds 86'400'000'000 microseconds.
  LocalNotification InHours(const std::string& title, double hours) {
    return {title, title + " text", "default_channel", "icon_small", "icon_large",
            loop.time.LocalNowMicros() + static_cast<std::int64_t>(hours * kMicrosPerHour)};
  }
  static NotificationChannel Channel() { return {"default_channel", "Default Channel", "Full Lives", 3}; }

  testing_support::ManualLoop loop;
  testing_support::TempDir data;
  RecordingDesktopNotifier desktop;
};

TEST_F(LocalNotificationServiceTest, ARequestIsGrantedOnALaterFrameAndTheGrantOutlivesTheProcess) {
  auto service = Start();
  EXPECT_FALSE(service->IsPermissionGranted(kPermission));
  std::vector<std::string> answers;
  service->RequestPermission(kPermission, [&answers] { answers.push_back("granted"); },
                             [&answers] { answers.push_back("denied"); });
  EXPECT_TRUE(answers.empty()) << "the answer comes later, as from a system dialog";
  loop.Advance(20);
  EXPECT_EQ(answers, std::vector<std::string>{"granted"});

  // The first service is destroyed before the next one starts, so the grant can only come from the
  // data folder.
  service.reset();
  EXPECT_TRUE(Start()->IsPermissionGranted(kPermission));
}

TEST_F(LocalNotificationServiceTest, TheDeniedSettingDeniesRequestsAndOverridesAnEarlierGrant) {
  Start()->RequestPermission(kPermission, nullptr, nullptr);
  loop.Advance(20);

  // With the setting on, both the query and the request must say no, and only the denied callback
  // may run.
  auto service = Start({.permissionDenied = true});
  EXPECT_FALSE(service->IsPermissionGranted(kPermission));
  std::vector<std::string> answers;
  service->RequestPermission(kPermission, [&answers] { answers.push_back("granted"); },
                             [&answers] { answers.push_back("denied"); });
  loop.Advance(20);
  EXPECT_EQ(answers, std::vector<std::string>{"denied"});
}

TEST_F(LocalNotificationServiceTest, AnAnswerForAServiceThatHasGoneIsDropped) {
  bool answered = false;
  // The service is a temporary that dies at the end of this statement, before a frame has run. The
  // pending answer must notice this and leave the callback alone.
  Start()->RequestPermission(kPermission, [&answered] { answered = true; }, nullptr);
  loop.Advance(20);
  EXPECT_FALSE(answered);
}

TEST_F(LocalNotificationServiceTest, TheChannelsAndScheduleSurviveARestartAndCancelAllClearsThem) {
  {
    auto service = Start();
    service->RegisterNotificationChannel(Channel());
    EXPECT_GT(service->SendNotification(InHours("absent", 24)), 0);
    EXPECT_GT(service->SendNotification(InHours("chests", 36)), 0);
  }
  // The clock has not moved since the two notifications were sent, so the restored fire time can
  // be compared with exactly now plus 24 hours.
  auto restarted = Start();
  ASSERT_EQ(restarted->Channels().size(), 1u);
  EXPECT_EQ(restarted->Channels()[0].name, "Default Channel");
  EXPECT_EQ(restarted->Channels()[0].description, "Full Lives");
  ASSERT_EQ(restarted->Schedule().size(), 2u);
  const LocalNotification& first = restarted->Schedule()[0].notification;
  EXPECT_EQ(first.title, "absent");
  EXPECT_EQ(first.text, "absent text");
  EXPECT_EQ(first.largeIcon, "icon_large");
  EXPECT_EQ(first.smallIcon, "icon_small");
  EXPECT_EQ(first.fireTimeLocalMicros, loop.time.LocalNowMicros() + 24 * kMicrosPerHour);
  // A restarted service must continue numbering above the ids it loaded. Starting again from the
  // beginning could give a new notification the id of one still in the schedule.
  const int nextId = restarted->SendNotification(InHours("later", 48));
  EXPECT_GT(nextId, restarted->Schedule()[1].id) << "ids keep rising across restarts";

  restarted->CancelAllNotifications();
  // Restarting after the cancel shows that the empty schedule was written to disk and not just
  // cleared in memory.
  restarted.reset();
  EXPECT_TRUE(Start()->Schedule().empty());
}

TEST_F(LocalNotificationServiceTest, ANotificationThatFallsDueWhileRunningGoesToTheDesktopOnce) {
  auto service = Start();
  service->RegisterNotificationChannel(Channel());
  service->SendNotification(InHours("soon", 1.0 / 3600));  // one second
  service->SendNotification(InHours("tomorrow", 24));

  // 900 ms is still short of the one-second fire time; the next 200 ms carry the total to 1100 ms
  // and past it.
  loop.Advance(900);
  EXPECT_TRUE(desktop.shown.empty());
  loop.Advance(200);
  ASSERT_EQ(desktop.shown.size(), 1u);
  EXPECT_EQ(desktop.shown[0].appName, "Starspin");
  EXPECT_EQ(desktop.shown[0].title, "soon");
  EXPECT_EQ(desktop.shown[0].text, "soon text");
  // Five more seconds of frames would reveal a repeated delivery if the entry had stayed in the
  // schedule after being shown.
  loop.Advance(5'000);
  EXPECT_EQ(desktop.shown.size(), 1u);
  ASSERT_EQ(service->Schedule().size(), 1u);
  service.reset();
  EXPECT_EQ(Start()->Schedule().size(), 1u) << "the delivered one is gone from the file too";
}

TEST_F(LocalNotificationServiceTest, NotificationsThatFellDueWhileTheGameWasClosedAreDroppedUnshown) {
  {
    auto service = Start();
    service->RegisterNotificationChannel(Channel());
    service->SendNotification(InHours("missed", 1));
    service->SendNotification(InHours("still ahead", 30));
  }
  // Two hours pass with no service alive: the one-hour notification is now overdue, while the
  // thirty-hour one still has 28 hours to go.
  loop.time.AdvanceSeconds(2 * 3600);
  // The capture starts before the service so that messages logged during its construction are
  // caught as well.
  engine::ScopedLogCapture log;
  auto service = Start();
  // One frame runs before the checks, so an overdue entry that was merely queued for delivery
  // would show up on the desktop here.
  loop.Advance(20);

  EXPECT_TRUE(desktop.shown.empty());
  ASSERT_EQ(service->Schedule().size(), 1u);
  EXPECT_EQ(service->Schedule()[0].notification.title, "still ahead");
  EXPECT_TRUE(log->Contains("fell due while the game was not running"));
}

TEST_F(LocalNotificationServiceTest, ANotificationOnAnUnregisteredChannelIsRefused) {
  // The channel is deliberately not registered. The return value 0 marks the refusal, in contrast
  // to the positive ids of accepted notifications, and nothing may be left in the schedule.
  auto service = Start();
  engine::ScopedLogCapture log;
  EXPECT_EQ(service->SendNotification(InHours("lost", 1)), 0);
  EXPECT_TRUE(service->Schedule().empty());
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "No channel 'default_channel'"), 1);
}

TEST_F(LocalNotificationServiceTest, AnUnreadableScheduleFileStartsEmptyWithAWarning) {
  std::filesystem::create_directories(data.Path() / "notifications");
  // The text breaks off as JSON right after the brace. The load has to survive that with one
  // warning and an empty schedule.
  std::ofstream(data.Path() / "notifications" / "schedule.json") << "{ not json";
  engine::ScopedLogCapture log;
  auto service = Start();
  EXPECT_TRUE(service->Schedule().empty());
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "Cannot read"), 1);

  service->RegisterNotificationChannel(Channel());
  // The file is read while the service is still running, so registering a channel must save at
  // once and not wait for shutdown.
  EXPECT_TRUE(engine::ReadFileText(service->ScheduleFile())->find("default_channel") != std::string::npos)
      << "the next change writes a good file";
}

// The accepted form is a comma-separated list of key=value pairs, with spaces around either part
// ignored. Empty text is valid and leaves the default, which is not denied. A repeated key is no
// error: granted followed by denied ends up denied. An unknown value, an unknown key or a word
// without an equals sign is rejected.
TEST(NotificationSettingsTest, ReadsThePermissionSettingAndRejectsAnythingElse) {
  struct Case {
    const char* text;
    bool ok;
    bool denied;
  };
  const Case cases[] = {
      {"", true, false},
      {"permission=denied", true, true},
      {" permission = granted ", true, false},
      {"permission=granted,permission=denied", true, true},
      {"permission=maybe", false, false},
      {"volume=3", false, false},
      {"denied", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Settings start fresh for each case, so a denied result cannot leak into the next one.
    // Rejected texts must leave the default untouched.
    NotificationSettings settings;
    std::string error;
    EXPECT_EQ(ParseNotificationSettings(c.text, settings, error), c.ok);
    EXPECT_EQ(settings.permissionDenied, c.denied);
    // An error text is present exactly when parsing fails.
    EXPECT_EQ(error.empty(), c.ok);
  }
}

TEST(NotifySendNotifierTest, AMissingHelperOrOneThatFailsIsLoggedNotThrown) {
  engine::ScopedLogCapture log;
  NotifySendNotifier missing("starspin-no-such-notifier");
  missing.Show("Starspin", "Coin bar is full!", "text", "");
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "Cannot start starspin-no-such-notifier"), 1);
  // A helper that could not be started leaves nothing pending, so there is no process to poll for.
  EXPECT_EQ(missing.Pending(), 0u);

  // `false` stands for a notify-send that found no notification service on the bus.
  NotifySendNotifier failing("false");
  failing.Show("Starspin", "We are missing you...", "text", "icon_large");
  // The helper runs as a separate process, so its failure is noticed only by polling. The cap on
  // polls turns a helper that does not end into a failed check below instead of an endless loop.
  for (int polls = 0; failing.Pending() > 0 && polls < 10'000'000; ++polls) failing.Poll();
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "No desktop notification service answered; \"We are missing you...\""), 1);
}

}  // namespace
}  // namespace sdk::testing
