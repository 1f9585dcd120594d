// The boot sequence: registry, load order and loading bar, loading analytics, the pause
// forwarder during loading, cancellation and a missing catalogue.
#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "game/boot/BootFixture.h"
#include "engine/platform/Log.h"
#include "game/core/ManagerHandler.h"
#include "game/boot/ServicesManager.h"
#include "game/economy/CurrencyManager.h"
#include "game/privacy/PrivacyPolicyManager.h"
#include "game/privacy/SelfExclusionManager.h"
#include "game/storage/StorageManager.h"

namespace game {
namespace {

using testing::Launch;
using testing::WriteAcceptedSave;

// Drives the boot task by hand: a test builds a Launch over the fixture's loop and temporary
// folder, starts Boot, then advances time and looks at the loading screen, the registry, the
// recorded analytics and the save. Nothing past the first wait happens until the loop is advanced,
// so a test can pause or cancel the boot part-way through. A save meant for the boot to find has
// to be in the folder before Boot is called. The advance used here is 2000 ms, well past the 100
// ms delay that follows the loads.
constexpr std::int64_t kEnoughMillis = 2000;

// The order is part of the check: entry i is the name expected for load number i, and the sixteen
// entries match the sixteen steps of the loading bar. A load that is added, renamed or moved in
// the boot needs the same change here.
const std::vector<std::string> kLoadNames = {
    "game::SaveManager",        "game::PrivacyPolicyManager", "game::ServicesManager",
    "game::TutorialManager",    "game::PopupManager",         "game::DataManager",
    "game::CurrencyManager",    "game::PictureCollectionManager", "game::StorageManager",
    "game::JigsawPuzzleManager", "game::ItemManager",         "game::SlotManager",
    "game::AudioManager",       "game::AdsManager",           "game::MissionManager",
    "game::NotificationsManager"};

// The type asked for must be the exact variant alternative, for example std::int64_t and not int,
// because std::get throws std::bad_variant_access on a mismatch. If a name occurs twice, the first
// one wins.
template <typename T>
T Param(const sdk::RecordingAnalyticsService::LoggedEvent& event, const std::string& name) {
  for (const auto& parameter : event.parameters)
    if (parameter.name == name) return std::get<T>(parameter.value);
  // ADD_FAILURE doesn't leave the function, and the fatal macros can't be used where a value is
  // returned, so the caller goes on with a default value and the test is still marked as failed.
  ADD_FAILURE() << "no parameter " << name << " in " << event.name;
  return T{};
}

class BootSequenceTest : public ::testing::Test {
 protected:
  // Launch keeps pointers to this loop's scheduler and time, so the loop must outlive it. As a
  // fixture member it does, because each Launch is a local of the test body.
  testing_support::ManualLoop loop;
  testing_support::TempDir data;
};

TEST_F(BootSequenceTest, BuildsTheRegistryAndFillsTheLoadingBarInSixteenths) {
  Launch launch(loop, data.Path());
  // Constructing the InitManager alone must not register anything; the registry appears during
  // Boot.
  ASSERT_EQ(ManagerHandler::Instance(), nullptr);
  engine::Task<> boot = launch.boot->Boot({});
  loop.Advance(kEnoughMillis);

  ASSERT_TRUE(boot.IsCompletedSuccessfully());
  std::vector<std::pair<int, int>> expected;
  // Expects (1, 16), (2, 16) and so on up to (16, 16), without a gap or repeat, which leaves the
  // bar at 16/16 = 1.0.
  for (int i = 1; i <= 16; ++i) expected.emplace_back(i, 16);
  EXPECT_EQ(launch.ui.steps, expected);
  EXPECT_FLOAT_EQ(launch.ui.LoadingFill(), 1.0f);
  EXPECT_EQ(launch.ui.GetState(), UiController::State::Loaded);

  ManagerHandler* registry = ManagerHandler::Instance();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry, launch.boot->GetManagerHandler());
  const auto& made = *launch.boot->Managers();
  // The data, notification and popup managers must be the launch's own scene components, while the
  // save, storage and currency managers are objects the boot made itself.
  EXPECT_EQ(registry->DataManager(), &launch.dataManager);
  EXPECT_EQ(registry->SaveManager(), made.save.get());
  EXPECT_EQ(registry->StorageManager(), made.storage.get());
  EXPECT_EQ(registry->CurrencyManager(), made.currency.get());
  EXPECT_EQ(registry->RemoteConfigManager(), &made.services->RemoteConfigManager());
  EXPECT_EQ(registry->AnalyticsManager(), &made.services->AnalyticsManager());
  EXPECT_EQ(registry->PrivacyPolicyManager(), made.privacyPolicy.get());
  EXPECT_EQ(registry->NotificationManager(), &launch.notifications);
  EXPECT_EQ(registry->PopupManager(), &launch.popups);
  EXPECT_TRUE(launch.gameFlow.IsWired());
  EXPECT_TRUE(made.services->IsInit());
}

TEST_F(BootSequenceTest, SendsSeventeenLoadingStepsThenAppOpenForAnAcceptedSave) {
  WriteAcceptedSave(data.Path());
  Launch launch(loop, data.Path());
  engine::Task<> boot = launch.boot->Boot({});
  loop.Advance(kEnoughMillis);
  ASSERT_TRUE(boot.IsCompletedSuccessfully());

  const auto steps = launch.EventsNamed("loading_step");
  // Seventeen is the "Init end" event plus one for each of the sixteen loads.
  ASSERT_EQ(steps.size(), 17u);
  EXPECT_EQ(Param<std::int64_t>(steps[0], "step_number"), -1);
  EXPECT_EQ(Param<std::string>(steps[0], "step_name"), "Init end");
  // The event index runs one ahead of the load index: steps[1] carries number 0 and kLoadNames[0],
  // and steps[16] carries number 15 and kLoadNames[15].
  for (std::size_t i = 1; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Param<std::int64_t>(steps[i], "step_number"), static_cast<std::int64_t>(i - 1));
    EXPECT_EQ(Param<std::string>(steps[i], "step_name"), kLoadNames[i - 1]);
  }
  for (const auto& step : steps) {
    // The flag is sent as text, not as a bool, and even the last load reports "False".
    EXPECT_EQ(Param<std::string>(step, "is_final_step"), "False");
    EXPECT_GE(Param<double>(step, "step_duration"), 0.0);
    EXPECT_TRUE(step.collected);
  }
  const auto names = launch.analytics.EventNames();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "app_open");
  const auto appOpen = launch.EventsNamed("app_open");
  ASSERT_EQ(appOpen.size(), 1u);
  // An existing save file doesn't rule out a first open: WriteAcceptedSave leaves gameCount alone,
  // and the boot then brings it to 1.
  EXPECT_EQ(Param<std::string>(appOpen[0], "is_first_open"), "True");
  // The boot waits at least the 100 ms before the self-exclusion check.
  EXPECT_GE(Param<double>(appOpen[0], "loading_duration"), 0.1);
  EXPECT_EQ(launch.boot->Managers()->save->CurrentSave().gameCount, 1);
}

TEST_F(BootSequenceTest, APauseDuringLoadingIsOnlyLogged) {
  engine::ScopedLogCapture log;
  Launch launch(loop, data.Path());
  engine::Task<> boot = launch.boot->Boot({});
  ASSERT_FALSE(boot.IsCompleted());  // at the latest, the boot waits at the 100 ms delay
  launch.gameFlow.OnApplicationPause(true);
  launch.gameFlow.OnApplicationPause(false);
  EXPECT_FALSE(launch.gameFlow.IsWired());
  EXPECT_EQ(log->Count(engine::LogLevel::Debug, "[GameFlowMonoManager] OnApplicationPause True"), 1);
  EXPECT_EQ(log->Count(engine::LogLevel::Debug, "[GameFlowMonoManager] OnApplicationPause False"), 1);

  loop.Advance(kEnoughMillis);
  ASSERT_TRUE(boot.IsCompletedSuccessfully());
  EXPECT_EQ(launch.ui.steps.size(), 16u);
  EXPECT_EQ(launch.boot->Managers()->currency->BasicCurrency(),
            launch.boot->Managers()->save->CurrentSave().basicCurrency);
  EXPECT_TRUE(launch.gameFlow.IsWired());
}

TEST_F(BootSequenceTest, CancellingDuringTheDelayEndsTheBootBeforeTheGate) {
  Launch launch(loop, data.Path());
  engine::CancellationSource destroyed;
  engine::Task<> boot = launch.boot->Boot(destroyed.Token());
  // Step frames until every load is done; the 100 ms delay is then pending.
  for (int frame = 0; frame < 200 && launch.ui.steps.size() < 16; ++frame) loop.scheduler.AdvanceFrames(1);
  // The stepping loop gives up after 200 frames, so a stuck boot fails here instead of hanging.
  // Advancing by kEnoughMillis would have run straight through the delay.
  ASSERT_EQ(launch.ui.steps.size(), 16u);
  ASSERT_FALSE(boot.IsCompleted());

  destroyed.Cancel();
  loop.Advance(kEnoughMillis);
  EXPECT_TRUE(boot.IsCanceled());
  // A cancelled boot shows neither success nor failure: the screen stays at Loading, the
  // self-exclusion manager is never created, and the launch isn't counted in the save.
  EXPECT_EQ(launch.ui.GetState(), UiController::State::Loading);
  EXPECT_EQ(launch.boot->Managers()->selfExclusion, nullptr);
  EXPECT_FALSE(launch.gameFlow.IsWired());
  EXPECT_TRUE(launch.EventsNamed("app_open").empty());
  EXPECT_EQ(launch.boot->Managers()->save->CurrentSave().gameCount, 0);
}

TEST_F(BootSequenceTest, ACancelledTokenEndsTheBootAtTheFirstLoad) {
  Launch launch(loop, data.Path());
  engine::CancellationSource destroyed;
  destroyed.Cancel();
  engine::Task<> boot = launch.boot->Boot(destroyed.Token());
  loop.Advance(kEnoughMillis);
  EXPECT_TRUE(boot.IsCanceled());
  EXPECT_TRUE(launch.ui.steps.empty());
  // Steps 1–22 ran: the registry exists and "Init end" waits in the analytics queue.
  EXPECT_NE(ManagerHandler::Instance(), nullptr);
  const auto& queued = launch.boot->Managers()->services->AnalyticsManager().EventsToSend();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0]->Name(), "loading_step");
  // The queued event has not reached the analytics service, since the boot ended before any load
  // completed.
  EXPECT_TRUE(launch.analytics.Events().empty());
}

TEST_F(BootSequenceTest, WithoutACatalogueTheBootStopsWithOneClearError) {
  testing_support::TempDir emptyContent;
  engine::ScopedLogCapture log;
  Launch launch(loop, data.Path(), emptyContent.Path());
  engine::Task<> boot = launch.boot->Boot({});
  loop.Advance(kEnoughMillis);
  // A missing catalogue ends the task normally, unlike cancellation, so a caller has to look at
  // the Failed screen state to tell it from a good boot.
  EXPECT_TRUE(boot.IsCompletedSuccessfully());
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[InitManager] The boot stops: the design-time catalogue"), 1);
  EXPECT_TRUE(launch.ui.steps.empty());
  EXPECT_EQ(launch.ui.GetState(), UiController::State::Failed);
  EXPECT_EQ(ManagerHandler::Instance(), nullptr);
  EXPECT_TRUE(launch.analytics.Events().empty());
}

}  // namespace
}  // namespace game
