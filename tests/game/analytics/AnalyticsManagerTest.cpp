/*
 * Checks when the analytics manager passes an event on and when it keeps it. Send goes straight to
 * the service if the cloud services are ready, a loaded save is known and the player has accepted
 * the policy; otherwise the event joins a queue. Three things empty that queue: the services
 * becoming ready, collection being turned on, and ResolveDependencies with all conditions met. The
 * first two do so without asking for consent, so the service's own collection switch decides
 * whether those events count. The boot tests play these steps in their start-up order.
 */
#include "game/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalyticsTestDoubles.h"
#include "engine/platform/Log.h"
#include "sdk/analytics/RecordingAnalyticsService.h"

namespace {

using analytics_test::FakeCloudServices;
using analytics_test::FakeSaveManager;
using game::AnalyticsManager;
using game::LoadingAnalyticParameters;
using Names = std::vector<std::string>;

Names NamesOf(const std::vector<sdk::RecordingAnalyticsService::LoggedEvent>& events) {
  Names names;
  for (const auto& event : events) names.push_back(event.name);
  return names;
}

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  // The manager works with the service and the cloud services declared here, so it must stay below
  // them: members are built from top to bottom and destroyed in reverse.
  sdk::RecordingAnalyticsService service;
  FakeCloudServices services;
  FakeSaveManager saveManager{5, true};
  AnalyticsManager manager{service, services};

  // Named events, so that the order of a flush can be read back.
  void SendStep(const std::string& name, int number = 0) {
    // Only the name matters to the queue tests; number, duration and the final-step flag are
    // filler.
    manager.GetLoadingAnalytics().SendLoadingStepEvent(LoadingAnalyticParameters{number, name, 0.5, false});
  }
  // Reads everything handed to the service, whether collection was on or off. Events without a
  // step_name, such as app_open, are passed over, so the result can be shorter than the event
  // list.
  Names SentStepNames() const {
    Names names;
    for (const auto& event : service.Events())
      for (const auto& parameter : event.parameters)
        if (parameter.name == "step_name") names.push_back(std::get<std::string>(parameter.value));
    return names;
  }
  // Reads only the events that arrived while collection was on. Comparing it with SentStepNames
  // shows which ones the service threw away.
  Names CollectedStepNames() const {
    Names names;
    for (const auto& event : service.CollectedEvents())
      for (const auto& parameter : event.parameters)
        if (parameter.name == "step_name") names.push_back(std::get<std::string>(parameter.value));
    return names;
  }
};

TEST_F(AnalyticsManagerTest, SendsAtOnceOnlyWhenServicesSaveAndConsentAreAllReady) {
  struct Gate {
    const char* label;
    bool servicesReady;
    bool saveGiven;
    bool saveLoaded;
    bool privacyAccepted;
  };
  // The middle rows each leave a condition unmet, so none of the checks can be dropped unnoticed.
  // Where no save manager is given, the two save flags have no effect.
  const Gate gates[] = {
      {"nothing ready", false, false, false, false},
      {"services not ready", false, true, true, true},
      {"no save manager", true, false, false, false},
      {"save not loaded", true, true, false, true},
      {"privacy not accepted", true, true, true, false},
      {"all ready", true, true, true, true},
  };
  for (const auto& gate : gates) {
    SCOPED_TRACE(gate.label);
    // Each row gets its own objects; a queue or a subscription left over from the row before would
    // change the counts.
    sdk::RecordingAnalyticsService gateService;
    FakeCloudServices gateServices;
    gateServices.isInit = gate.servicesReady;
    FakeSaveManager gateSave(5, gate.privacyAccepted);
    gateSave.isInit = gate.saveLoaded;
    AnalyticsManager gateManager(gateService, gateServices);
    if (gate.saveGiven) gateManager.ResolveDependencies(&gateSave);

    engine::ScopedLogCapture log;
    gateManager.GetPrivacyPolicyAnalytics().SendPolicyShown();

    const bool open = gate.servicesReady && gate.saveGiven && gate.saveLoaded && gate.privacyAccepted;
    EXPECT_EQ(gateManager.IsCanSend(), open);
    EXPECT_EQ(gateService.Events().size(), open ? 1u : 0u);
    // The event is in exactly one place: sent when the gate is open, queued when it is closed.
    EXPECT_EQ(gateManager.EventsToSend().size(), open ? 0u : 1u);
    EXPECT_EQ(log->Contains("[Analytics] Save event privacy_policy_shown"), !open);
    EXPECT_EQ(log->Contains("[Analytics] Send privacy_policy_shown"), open);
  }
}

TEST_F(AnalyticsManagerTest, ServicesReadyFlushesTheQueueInOrderOnceAndStopsListening) {
  SendStep("first");
  SendStep("second");
  ASSERT_TRUE(service.Events().empty());
  ASSERT_TRUE(manager.IsListeningToServicesInit());

  services.BecomeReady();
  // The queue went out although no save manager is known yet, so this flush does not test for
  // consent. The manager then unsubscribes, which makes it a single event.
  EXPECT_EQ(SentStepNames(), (Names{"first", "second"}));
  EXPECT_TRUE(manager.EventsToSend().empty());
  EXPECT_FALSE(manager.IsListeningToServicesInit());
  EXPECT_EQ(services.onInit.Count(), 0u);

  // Still not allowed (no save): later events wait, and a second raise flushes nothing.
  SendStep("third");
  // Raises the event directly. With no listener left, the third event stays in the queue.
  services.onInit.Invoke(&services);
  EXPECT_EQ(SentStepNames(), (Names{"first", "second"}));
  EXPECT_EQ(manager.EventsToSend().size(), 1u);
}

TEST_F(AnalyticsManagerTest, CollectionPermissionSwitchesTheServiceAndOnlyTurningOnFlushes) {
  SendStep("queued");
  // Turning collection off is passed to the service but touches neither the queue nor the
  // subscription.
  manager.SetAnalyticsCollectionPermission(false);
  EXPECT_EQ(service.CollectionSwitches(), (std::vector<bool>{false}));
  EXPECT_TRUE(service.Events().empty());
  EXPECT_TRUE(manager.IsListeningToServicesInit());

  manager.SetAnalyticsCollectionPermission(true);
  EXPECT_EQ(service.CollectionSwitches(), (std::vector<bool>{false, true}));
  // The event counts as collected, so the service must be switched on before the queue is flushed;
  // the other way round it would be lost.
  EXPECT_EQ(CollectedStepNames(), (Names{"queued"}));
  EXPECT_TRUE(manager.EventsToSend().empty());
  EXPECT_FALSE(manager.IsListeningToServicesInit());  // the first flush drops the subscription
}

TEST_F(AnalyticsManagerTest, ResolveDependenciesFlushesOnlyWhenReady) {
  SendStep("queued");
  FakeSaveManager notAccepted(5, false);
  // Sets the flag without raising the ready event, so the queue is not flushed here and
  // ResolveDependencies has to decide.
  services.isInit = true;
  manager.ResolveDependencies(&notAccepted);
  EXPECT_TRUE(service.Events().empty());
  EXPECT_EQ(manager.EventsToSend().size(), 1u);

  notAccepted.save.isPrivacyPolicyAccepted = true;
  // Changing the save notifies nobody. The conditions are looked at again only because this call
  // is repeated.
  manager.ResolveDependencies(&notAccepted);
  EXPECT_EQ(SentStepNames(), (Names{"queued"}));
  EXPECT_TRUE(manager.EventsToSend().empty());
  EXPECT_EQ(manager.SaveManager(), &notAccepted);
}

// A player who accepted in an earlier launch, with the boot's calls in their order.
TEST_F(AnalyticsManagerTest, BootWithStoredConsentDeliversEveryLoadingEventInOrder) {
  SendStep("Init end", -1);
  SendStep("SaveManager", 0);
  manager.SetAnalyticsCollectionPermission(true);  // load index 1: stored consent
  // Collection is on, but these still wait, since without a save manager the consent cannot be
  // read.
  for (const char* step : {"PrivacyPolicyManager", "ServicesManager", "TutorialManager"}) SendStep(step);
  services.BecomeReady();  // no longer listening: nothing happens
  EXPECT_EQ(manager.EventsToSend().size(), 3u);
  SendStep("NotificationsManager", 15);
  // The gate opens here and the four waiting steps leave in order. The app-open event that follows
  // no longer passes through the queue.
  manager.ResolveDependencies(&saveManager);  // step 27.3
  manager.GetLoadingAnalytics().SendLoadingStepEvent(game::AppOpenAnalyticParameters{false, 2.5});

  EXPECT_EQ(NamesOf(service.CollectedEvents()),
            (Names{"loading_step", "loading_step", "loading_step", "loading_step", "loading_step",
                   "loading_step", "app_open"}));
  EXPECT_EQ(CollectedStepNames(), (Names{"Init end", "SaveManager", "PrivacyPolicyManager", "ServicesManager",
                                         "TutorialManager", "NotificationsManager"}));
  EXPECT_TRUE(manager.EventsToSend().empty());
}

// Without stored consent: the first flush reaches the service while collection is off, so those
// events are not collected; later ones wait until the player accepts.
TEST_F(AnalyticsManagerTest, BootWithoutConsentDropsTheFirstFlushAndKeepsLaterEventsForConsent) {
  FakeSaveManager newPlayer(0, false);
  SendStep("Init end", -1);
  manager.SetAnalyticsCollectionPermission(false);  // load index 1
  services.BecomeReady();
  // The step was handed over and is gone from the queue, yet it was not collected. Accepting the
  // policy later does not bring it back.
  EXPECT_EQ(SentStepNames(), (Names{"Init end"}));
  EXPECT_TRUE(service.CollectedEvents().empty());

  SendStep("AdsManager", 13);
  manager.ResolveDependencies(&newPlayer);
  manager.GetPrivacyPolicyAnalytics().SendPolicyShown();
  // The AdsManager step and the policy event wait together: the save is known now, but its consent
  // is still false.
  EXPECT_EQ(manager.EventsToSend().size(), 2u);

  newPlayer.save.isPrivacyPolicyAccepted = true;  // AcceptPolicy
  // The save must already hold the consent at this point. This call flushes the two waiting
  // events, and the accepted event after it goes out at once because the gate is open.
  manager.SetAnalyticsCollectionPermission(true);
  manager.GetPrivacyPolicyAnalytics().SendPolicyAccepted();

  EXPECT_EQ(NamesOf(service.CollectedEvents()),
            (Names{"loading_step", "privacy_policy_shown", "privacy_policy_accepted"}));
  EXPECT_EQ(CollectedStepNames(), (Names{"AdsManager"}));
}

TEST_F(AnalyticsManagerTest, PrivacyEventsGoOutWithoutParameters) {
  services.isInit = true;
  manager.ResolveDependencies(&saveManager);
  engine::ScopedLogCapture log;
  manager.GetPrivacyPolicyAnalytics().SendPolicyShown();
  manager.GetPrivacyPolicyAnalytics().SendPolicyAccepted();

  ASSERT_EQ(service.Events().size(), 2u);
  EXPECT_EQ(service.Events()[0].name, "privacy_policy_shown");
  // Tells a call without a parameter list from one that passes an empty list.
  EXPECT_FALSE(service.Events()[0].withParameters);
  EXPECT_EQ(service.Events()[1].name, "privacy_policy_accepted");
  EXPECT_FALSE(service.Events()[1].withParameters);
  EXPECT_TRUE(log->Contains("[Analytics] Policy Shown"));
  EXPECT_TRUE(log->Contains("[Analytics] Policy accepted"));
}

TEST_F(AnalyticsManagerTest, EmptyEventIsIgnoredWithAWarning) {
  engine::ScopedLogCapture log;
  // A null event is neither sent nor queued, so a later flush cannot meet it.
  manager.Send(nullptr);
  EXPECT_TRUE(manager.EventsToSend().empty());
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[Analytics] "), 1);
}

TEST_F(AnalyticsManagerTest, LoadCompletesAtOnceAndDebugLinesAreOnFromTheStart) {
  auto load = manager.Load({});
  // The task is finished when Load returns, with no frame or clock step in between, so start-up
  // never waits for analytics.
  EXPECT_TRUE(load.IsCompletedSuccessfully());
  EXPECT_TRUE(manager.IsDebugLogOn());
}

TEST(AnalyticsManagerLifetimeTest, ServicesBecomingReadyAfterTheManagerWentIsHarmless) {
  sdk::RecordingAnalyticsService service;
  FakeCloudServices services;
  {
    AnalyticsManager manager(service, services);
    manager.GetPrivacyPolicyAnalytics().SendPolicyShown();
  }
  services.BecomeReady();
  EXPECT_TRUE(service.Events().empty());
}

}  // namespace
