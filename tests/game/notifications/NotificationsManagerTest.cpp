// The reminders: permission on the first start, the settings switch, and what each pause
// schedules, over the real local-notifications stand-in on a manual loop and a fresh data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/notifications/NotificationTestDoubles.h"
#include "game/notifications/NotificationsManager.h"
#include "game/pictures/CollectionTestDoubles.h"
#include "sdk/notifications/LocalNotificationService.h"
#include "sdk/notifications/RecordingDesktopNotifier.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace game::testing {
namespace {

// Drives the notifications manager through whole launches, pauses and switch presses, and checks
// the result in the service's schedule, the save and the doubles. The fixture owns what outlasts a
// launch, namely the clock, the data folder, the save and the doubles, while each launch replaces
// the service and the manager. A test sets coins, chests or the save first, then pauses, because
// the pause is what reads them and fills the schedule. Permission answers and due reminders arrive
// through the manual loop, so they show up only after it is advanced. Fire times are local
// microseconds, and one hour is 3'600 seconds of 1'000'000 each.
constexpr std::int64_t kMicrosPerHour = 3'600'000'000;

class NotificationsManagerTest : public ::testing::Test {
 protected:
  // With local time two hours away from UTC, a fire time worked out from the wrong clock would be
  // off by 7'200 seconds and fail the exact comparisons.
  NotificationsManagerTest() { loop.time.SetUtcOffsetSeconds(2 * 3600); }

  // One launch: a service over the shared data folder and a manager initialised and loaded.
  void Launch(sdk::NotificationSettings settings = {}) {
    // The manager holds a raw pointer to the service, so it has to go before the service is
    // replaced on the next line.
    manager.reset();
    service = std::make_unique<sdk::LocalNotificationService>(data.Path(), loop.time, loop.scheduler, desktop, settings);
    manager = std::make_unique<NotificationsManager>(service.get(), &loop.time);
    manager->Init(&save, &storage, &coins, &ads);
    manager->Load({}).Result();
    loop.Advance(20);  // a permission answer, if one was asked for
  }

  std::vector<std::string> ScheduledTitles() const {
    std::vector<std::string> titles;
    for (const auto& entry : service->Schedule()) titles.push_back(entry.notification.title);
    return titles;
  }

  // Gives the first entry with this title, or -1 when there is none, which cannot be mistaken for
  // one of the expected times, as these lie after the current time.
  std::int64_t FireTimeOf(const std::string& title) const {
    for (const auto& entry : service->Schedule())
      if (entry.notification.title == title) return entry.notification.fireTimeLocalMicros;
    return -1;
  }

  // Declaration order matters: the service is built over the loop, the folder and the notifier,
  // and the manager over the service and the doubles. Members are destroyed in reverse, so the
  // manager goes first and each object outlives those that refer to it.
  testing_support::ManualLoop loop;
  testing_support::TempDir data;
  sdk::testing::RecordingDesktopNotifier desktop;
  MemorySaveManager save;
  ChestsOnGrid storage;
  SwitchableRefill coins;
  AdsBlockRecorder ads;
  std::unique_ptr<sdk::LocalNotificationService> service;
  std::unique_ptr<NotificationsManager> manager;
};

TEST_F(NotificationsManagerTest, TheFirstStartAsksForPermissionAndTheGrantTurnsTheSwitchOn) {
  Launch();

  EXPECT_TRUE(save.written.settings.isNotificationOn);
  EXPECT_TRUE(manager->IsNotificationsOn());
  EXPECT_TRUE(manager->IsInit());
  // Launching also registers the channel, and exactly one; the reminders checked further down
  // carry its id.
  ASSERT_EQ(service->Channels().size(), 1u);
  EXPECT_EQ(service->Channels()[0].id, "default_channel");
  EXPECT_EQ(service->Channels()[0].name, "Default Channel");
  EXPECT_EQ(service->Channels()[0].description, "Reminders to come back and play");
}

TEST_F(NotificationsManagerTest, ALaterStartDoesNotAskAgainAndCancelsWhatTheLastRunScheduled) {
  Launch();
  manager->OnApplicationPause(true);
  ASSERT_FALSE(service->Schedule().empty());
  // A count above zero makes the next launch a later start, which is what keeps it from asking for
  // permission.
  save.save.gameCount = 1;
  save.save.settings.isNotificationOn = false;  // the player switched it off since
  const int savesBefore = save.saves;

  Launch();
  // The new service works over the same data folder as the old one, so an empty schedule means the
  // launch cancelled what was stored there, not that it began with nothing.
  EXPECT_TRUE(service->Schedule().empty());
  EXPECT_EQ(save.saves, savesBefore) << "no permission answer changed the switch";
  EXPECT_FALSE(manager->IsNotificationsOn());
}

TEST_F(NotificationsManagerTest, ADeniedPermissionLeavesTheSwitchOff) {
  // The denial is a setting of the service, so the request is still made during loading and its
  // answer is what leaves the switch off.
  Launch({.permissionDenied = true});
  EXPECT_FALSE(save.save.settings.isNotificationOn);
  EXPECT_FALSE(manager->IsNotificationsOn());
  manager->OnApplicationPause(true);
  EXPECT_TRUE(service->Schedule().empty());
}

TEST_F(NotificationsManagerTest, PausingWithCoinsFullAndNoChestSchedulesOnlyTheDayAbsentReminder) {
  Launch();
  coins.refilling = false;

  manager->OnApplicationPause(true);

  // Comparing the whole list also proves that neither the coin nor the chest reminder was added.
  EXPECT_EQ(ScheduledTitles(), std::vector<std::string>{"We are missing you..."});
  EXPECT_EQ(service->Schedule()[0].notification.text,
            "Your zodiac pictures are waiting for their next pieces. Come back and spin!");
  EXPECT_EQ(FireTimeOf("We are missing you..."), loop.time.LocalNowMicros() + 24 * kMicrosPerHour);
}

TEST_F(NotificationsManagerTest, PausingWhileRefillingWithAChestOnTheGridSchedulesAllThree) {
  Launch();
  coins.refilling = true;
  // 490 seconds from now. The manager is expected to take this time over unchanged, while the
  // other two reminders count 24 and 36 hours from the pause.
  coins.fullAtLocalMicros = loop.time.LocalNowMicros() + 490'000'000;
  storage.PutChest();

  manager->OnApplicationPause(true);

  EXPECT_EQ(ScheduledTitles(), (std::vector<std::string>{"Coin bar is full!", "We are missing you...",
                                                         "They are waiting to be opened"}));
  EXPECT_EQ(FireTimeOf("Coin bar is full!"), coins.fullAtLocalMicros);
  EXPECT_EQ(FireTimeOf("They are waiting to be opened"), loop.time.LocalNowMicros() + 36 * kMicrosPerHour);
  for (const auto& entry : service->Schedule()) {
    EXPECT_EQ(entry.notification.channelId, "default_channel");
    EXPECT_EQ(entry.notification.smallIcon, "icon_small");
    EXPECT_EQ(entry.notification.largeIcon, "icon_large");
  }
}

TEST_F(NotificationsManagerTest, PausingWithTheSwitchOffSchedulesNothingButCancelsEarlierReminders) {
  Launch();
  storage.PutChest();
  manager->OnApplicationPause(true);
  // Two entries: the day-absent reminder and the chest one. The coins are not refilling by
  // default, so they add none.
  ASSERT_EQ(service->Schedule().size(), 2u);
  manager->OnApplicationPause(false);  // resuming changes nothing
  EXPECT_EQ(service->Schedule().size(), 2u);

  // Permission was granted at launch, so this call flips the switch at once, and it accepts an
  // empty callback. The schedule is checked only after the pause that follows, so the test does
  // not settle which of the two calls empties it.
  manager->EnableNotification(nullptr);  // off
  manager->OnApplicationPause(true);
  EXPECT_TRUE(service->Schedule().empty());
}

TEST_F(NotificationsManagerTest, EachPauseReplacesTheRemindersInsteadOfAddingToThem) {
  Launch();
  manager->OnApplicationPause(true);
  // The second pause comes an hour after the first, so the one remaining reminder must fire 25
  // hours after the first pause; a leftover from the first would be due at 24.
  loop.time.AdvanceSeconds(3600);
  manager->OnApplicationPause(true);
  EXPECT_EQ(ScheduledTitles(), std::vector<std::string>{"We are missing you..."});
  EXPECT_EQ(FireTimeOf("We are missing you..."), loop.time.LocalNowMicros() + 24 * kMicrosPerHour);
}

TEST_F(NotificationsManagerTest, APauseBeforeLoadingHasFinishedSchedulesNothing) {
  Launch();
  // Rebuilds both objects as a launch does but stops after Init. The save still has the switch on
  // from the full launch, so the empty schedule comes from the load that has not run, not from the
  // switch.
  service = std::make_unique<sdk::LocalNotificationService>(data.Path(), loop.time, loop.scheduler, desktop);
  manager = std::make_unique<NotificationsManager>(service.get(), &loop.time);
  manager->Init(&save, &storage, &coins, &ads);
  manager->OnApplicationPause(true);
  EXPECT_TRUE(service->Schedule().empty());
}

// A launch the game stays closed for cancels what is scheduled and reminds of nothing, whatever
// the coins and the grid would have said.
TEST_F(NotificationsManagerTest, BlockedRemindersCancelTheScheduleAndNoPauseSchedulesAgain) {
  Launch();
  coins.refilling = true;
  coins.fullAtLocalMicros = loop.time.LocalNowMicros() + 490'000'000;
  storage.PutChest();
  manager->OnApplicationPause(true);
  ASSERT_EQ(service->Schedule().size(), 3u);

  manager->BlockReminders();
  EXPECT_TRUE(manager->AreRemindersBlocked());
  EXPECT_TRUE(service->Schedule().empty());
  // A resume followed by a pause is the usual way to get a fresh schedule; with coins and chest
  // still set as before, only the block can keep it empty.
  manager->OnApplicationPause(false);
  manager->OnApplicationPause(true);
  EXPECT_TRUE(service->Schedule().empty());
}

TEST_F(NotificationsManagerTest, WithPermissionTheSwitchTogglesWithoutADialogAndSavesEachTime) {
  Launch();
  ASSERT_TRUE(save.save.settings.isNotificationOn);
  int callbacks = 0;
  const int savesBefore = save.saves;

  // The switch starts on, so the first press saves it off and the second saves it on again, each
  // with one callback and one save.
  manager->EnableNotification([&callbacks] { ++callbacks; });
  EXPECT_FALSE(save.written.settings.isNotificationOn);
  manager->EnableNotification([&callbacks] { ++callbacks; });
  EXPECT_TRUE(save.written.settings.isNotificationOn);

  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(save.saves, savesBefore + 2);
  EXPECT_TRUE(ads.blockCalls.empty()) << "no dialog, so no reason to hold adverts back";
}

TEST_F(NotificationsManagerTest, WithoutPermissionTheSwitchAsksWhileAdvertsAreHeldBack) {
  save.save.gameCount = 3;  // not a first start: nothing asked during loading
  Launch();
  ASSERT_FALSE(manager->IsNotificationsOn());
  std::vector<bool> blockedWhenAnswered;
  // The callback copies the list of blocking calls as it stands at that moment. Had adverts been
  // released first, the copy would hold true and false instead of true alone.
  manager->EnableNotification([this, &blockedWhenAnswered] { blockedWhenAnswered = ads.blockCalls; });
  EXPECT_EQ(ads.blockCalls, std::vector<bool>{true});
  EXPECT_TRUE(blockedWhenAnswered.empty()) << "the answer is not there yet";

  loop.Advance(20);
  EXPECT_EQ(blockedWhenAnswered, std::vector<bool>{true}) << "the callback runs before adverts are unblocked";
  EXPECT_EQ(ads.blockCalls, (std::vector<bool>{true, false}));
  EXPECT_TRUE(save.written.settings.isNotificationOn);
  EXPECT_TRUE(manager->IsNotificationsOn());
}

TEST_F(NotificationsManagerTest, AReminderThatFallsDueWhileTheGameIsMinimisedReachesTheDesktop) {
  Launch();
  coins.refilling = true;
  // Due in two seconds; the loop then runs 2'100 milliseconds, just past it. The day-absent
  // reminder is a day away, so exactly one reaches the desktop.
  coins.fullAtLocalMicros = loop.time.LocalNowMicros() + 2'000'000;
  manager->OnApplicationPause(true);

  loop.Advance(2'100);
  ASSERT_EQ(desktop.shown.size(), 1u);
  EXPECT_EQ(desktop.shown[0].title, "Coin bar is full!");
  EXPECT_EQ(desktop.shown[0].text,
            "Your coins have refilled. Come back and spin, spin, spin!");
}

TEST_F(NotificationsManagerTest, TheScheduleOfAPauseSurvivesTheProcess) {
  Launch();
  storage.PutChest();
  manager->OnApplicationPause(true);
  // Both objects go, manager first, before the folder is opened again, so the titles read below
  // can only come from what the service stored on disk.
  manager.reset();
  service.reset();

  sdk::LocalNotificationService reopened(data.Path(), loop.time, loop.scheduler, desktop);
  std::vector<std::string> titles;
  for (const auto& entry : reopened.Schedule()) titles.push_back(entry.notification.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"We are missing you...", "They are waiting to be opened"}));
}

// A default-built manager has no service, and here no storage, coins or adverts either. Loading
// and pausing must cope with that, and the switch must still run its callback so that a caller
// waiting for the answer is not left hanging, though the switch stays off.
TEST(NotificationsManagerWithoutServiceTest, DoesNothingButAnswersTheSwitch) {
  MemorySaveManager save;
  NotificationsManager manager;
  manager.Init(&save, nullptr, nullptr, nullptr);
  manager.Load({}).Result();
  bool called = false;
  manager.EnableNotification([&called] { called = true; });
  manager.OnApplicationPause(true);
  EXPECT_TRUE(called);
  EXPECT_FALSE(manager.IsNotificationsOn());
}

}  // namespace
}  // namespace game::testing
