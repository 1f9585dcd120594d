/*
 * Checks how the event families reached through AnalyticsManager turn parameter structs into named
 * events with ordered, typed parameters. An event passes from a family's sender through the
 * manager's gate, which the fixture opens with ready services and an accepted policy, to a
 * recording service that the tests read back. Ids join the launch count held in the save to a
 * counter that lives as long as its manager, so the order of sends within a test decides the
 * expected numbers. The last test swaps in a service that declares it records nothing and expects
 * no event, queue entry or log line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "AnalyticsTestDoubles.h"
#include "engine/platform/Log.h"
#include "game/analytics/AnalyticsManager.h"
#include "sdk/analytics/RecordingAnalyticsService.h"

namespace {

using analytics_test::FakeCloudServices;
using analytics_test::FakeSaveManager;
using namespace game;
using Value = sdk::AnalyticsParameter::Value;
using Parameters = std::vector<sdk::AnalyticsParameter>;

// For tests that look just at the generated ids: the remaining fields keep their defaults.
CommodityTransactionAnalyticParameters TransactionWithId(std::string transactionId) {
  CommodityTransactionAnalyticParameters parameters;
  parameters.TransactionId = std::move(transactionId);
  return parameters;
}

// A manager whose gate is open, so every event reaches the service at once.
class AnalyticsSendersTest : public ::testing::Test {
 protected:
  AnalyticsSendersTest() {
    // Readiness is set before the save manager is handed over, and the save already has the policy
    // accepted. The manager therefore finds both conditions met without the OnInit event, which
    // this fixture does not raise.
    services.isInit = true;
    manager.ResolveDependencies(&saveManager);
  }

  const sdk::RecordingAnalyticsService::LoggedEvent& Last() const { return service.Events().back(); }
  // Reads text parameters only: std::get throws if the value is a number, and at() throws if the
  // event was not sent. An unknown name records a failure and returns an empty string, so the test
  // runs on to its other checks.
  std::string Text(std::size_t event, const std::string& parameter) const {
    for (const auto& p : service.Events().at(event).parameters)
      if (p.name == parameter) return std::get<std::string>(p.value);
    ADD_FAILURE() << "no parameter " << parameter;
    return {};
  }

  sdk::RecordingAnalyticsService service;
  FakeCloudServices services;
  // The launch count 5 is the "5_" at the start of the ids expected below.
  FakeSaveManager saveManager{5, true};
  // Declared after the objects it is given, so it is built last and destroyed first.
  AnalyticsManager manager{service, services};
};

TEST_F(AnalyticsSendersTest, CommodityIdsJoinTheLaunchCountAndTheRunCounter) {
  auto& commodity = manager.GetCommodityTransactionAnalytics();
  commodity.SendCommodityTransaction({"1", CommodityTransactionTypeEnum::Spend, -10, 100, 90, "spin", "Spin"});
  commodity.SendCommodityTransaction({"7", CommodityTransactionTypeEnum::Receive, 25, 90, 115, "coin_3", "Coins"});

  EXPECT_EQ(Text(0, "commodity_id"), "5_1");
  // The transaction id is the launch count, an underscore, the run counter and then the caller's
  // own id, with nothing between the last two. Counter 1 and id "1" give "5_11"; below, counter 2
  // and id "7" give "5_27".
  EXPECT_EQ(Text(0, "transaction_id"), "5_11");
  EXPECT_EQ(Text(0, "transaction_type"), "Spend");
  EXPECT_EQ(Text(1, "commodity_id"), "5_2");
  EXPECT_EQ(Text(1, "transaction_id"), "5_27");
  EXPECT_EQ(Text(1, "transaction_type"), "Receive");
  // This counter holds the last number used, 2 after two events. The storage counter in the next
  // test holds the next number to use, so it reads 1 before the first event.
  EXPECT_EQ(commodity.IdTracker(), 2);
}

TEST_F(AnalyticsSendersTest, SpinsAndMergesShareOneActionCounterRaisedAfterEachEvent) {
  auto& storage = manager.GetStorageAnalytics();
  EXPECT_EQ(storage.ActionNumber(), 1);
  storage.SendSpinEvent({});
  storage.SendMergeEvent({});
  saveManager.save.gameCount = 6;  // read at each event
  storage.SendSpinEvent({});

  EXPECT_EQ(Text(0, "action_id"), "5_1");
  EXPECT_EQ(Text(0, "action_type"), "spin");
  EXPECT_EQ(Text(1, "action_id"), "5_2");
  EXPECT_EQ(Text(1, "action_type"), "merge");
  // The new launch count changes the prefix, but the counter carries on from 2 to 3 because the
  // manager is still the same one.
  EXPECT_EQ(Text(2, "action_id"), "6_3");
  EXPECT_EQ(storage.ActionNumber(), 4);
}

TEST_F(AnalyticsSendersTest, CountersStartAgainInTheNextRun) {
  manager.GetCommodityTransactionAnalytics().SendCommodityTransaction(TransactionWithId("1"));
  manager.GetStorageAnalytics().SendMergeEvent({});

  // A second manager on the same recorder stands for the next run. Its events follow the two
  // already recorded, so they are read at positions 2 and 3.
  AnalyticsManager nextRun(service, services);
  FakeSaveManager nextSave(6, true);
  nextRun.ResolveDependencies(&nextSave);
  nextRun.GetCommodityTransactionAnalytics().SendCommodityTransaction(TransactionWithId("1"));
  nextRun.GetStorageAnalytics().SendMergeEvent({});
  EXPECT_EQ(Text(2, "commodity_id"), "6_1");
  EXPECT_EQ(Text(3, "action_id"), "6_1");
}

// No save manager is handed over, so the gate is closed and both events wait in the queue until
// permission is given. The shared fixture would not do here, because it opens the gate at once.
TEST(AnalyticsSendersWithoutSaveTest, IdsBeforeALoadedSaveUseLaunchCountZeroWithAWarning) {
  sdk::RecordingAnalyticsService service;
  FakeCloudServices services;
  AnalyticsManager manager(service, services);
  engine::ScopedLogCapture log;
  manager.GetCommodityTransactionAnalytics().SendCommodityTransaction(TransactionWithId("1"));
  manager.GetStorageAnalytics().SendSpinEvent({});
  manager.SetAnalyticsCollectionPermission(true);  // flush

  ASSERT_EQ(service.Events().size(), 2u);
  EXPECT_EQ(std::get<std::string>(service.Events()[0].parameters[0].value), "0_1");
  EXPECT_EQ(std::get<std::string>(service.Events()[1].parameters[0].value), "0_1");
  // Two warnings for two events, although the commodity event carries two ids built from the
  // launch count.
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[Analytics] No loaded save"), 2);
}

// Every family: its event name and its parameters in order, with the values and types sent.
TEST_F(AnalyticsSendersTest, EachFamilySendsItsParametersInOrderWithTheirTypes) {
  struct Case {
    const char* event;
    std::function<void()> send;
    Parameters expected;
  };
  // The lambdas run later, in table order and on one manager. Both id-bearing families still
  // expect number 1, as each keeps its own counter. The loading sender serves two events: the type
  // of the parameter struct decides between loading_step and app_open.
  const std::vector<Case> cases = {
      {"loading_step",
       [&] { manager.GetLoadingAnalytics().SendLoadingStepEvent(LoadingAnalyticParameters{3, "game.TutorialManager", 0.25, false}); },
       {{"step_number", 3}, {"step_name", "game.TutorialManager"}, {"step_duration", 0.25}, {"is_final_step", "False"}}},
      {"app_open",
       [&] { manager.GetLoadingAnalytics().SendLoadingStepEvent(AppOpenAnalyticParameters{true, 2.0}); },
       {{"is_first_open", "True"}, {"loading_duration", 2.0}}},
      {"ftue_step",
       [&] { manager.GetFtueAnalytics().SendFtueStepEvent(FtueAnalyticParameters{18, "step_11_1", 4.5, true}); },
       {{"step_number", 18}, {"step_name", "step_11_1"}, {"step_duration", 4.5}, {"is_final_step", "True"}}},
      {"collection",
       [&] {
         // The two flags at the end are sent as the texts "True" and "False", the chest rarity as
         // an integer and the piece rarity as text. The empty puzzle name is sent too, not left
         // out.
         manager.GetJigsawPuzzleAnalytics().SendGetPuzzleEvent(CollectPuzzleAnalyticParameters{
             "picture_taurus_chest_2", "Taurus Coffer", 2, "jp_0_1_2_1", "", "1_0", "taurus", "RARITY_3", true, false});
       },
       {{"chest_id", "picture_taurus_chest_2"}, {"chest_name", "Taurus Coffer"}, {"chest_rarity", 2},
        {"puzzle_id", "jp_0_1_2_1"}, {"puzzle_name", ""}, {"picture_part_id", "1_0"}, {"picture_id", "taurus"},
        {"puzzle_piece_rarity", "RARITY_3"}, {"is_new_piece", "True"}, {"is_last_piece", "False"}}},
      {"treasury_action",
       [&] {
         // The struct has no id or action type; the sender puts both in front of its eleven
         // values.
         manager.GetStorageAnalytics().SendSpinEvent(
             StorageActionAnalyticParameters{100, 90, 10, 0, 25, 3, 4, "coin_1", "Coin Pouch", "Coins", "1"});
       },
       {{"action_id", "5_1"}, {"action_type", "spin"}, {"coins_balance_start", 100}, {"coins_balance_end", 90},
        {"coins_spent", 10}, {"coins_earnt", 0}, {"grid_size", 25}, {"grid_occupied_start", 3},
        {"grid_occupied_end", 4}, {"outcome_item_id", "coin_1"}, {"outcome_item_name", "Coin Pouch"},
        {"outcome_item_type", "Coins"}, {"outcome_item_level", "1"}}},
      {"commodity_transaction",
       [&] {
         manager.GetCommodityTransactionAnalytics().SendCommodityTransaction(
             {"1", CommodityTransactionTypeEnum::Receive, 30, 10, 40, "refill", "Energy refill"});
       },
       {{"commodity_id", "5_1"}, {"transaction_id", "5_11"}, {"transaction_type", "Receive"}, {"quantity", 30},
        {"start_balance", 10}, {"end_balance", 40}, {"reference_id", "refill"}, {"reference_name", "Energy refill"}}},
      {"ad",
       [&] { manager.GetAdsAnalytics().SendAdEvent(AdAnalyticParameters{AdType::Rewarded, AdAction::Success, "5_2", "house"}); },
       {{"ad_type", "Rewarded"}, {"ad_action", "Success"}, {"ad_action_id", "5_2"}, {"network_id", "house"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    c.send();
    // Last() is the event just sent, because the open gate passes it on without queueing.
    EXPECT_EQ(Last().name, c.event);
    EXPECT_TRUE(Last().withParameters);
    // AnalyticsParameter equality compares the variant, so an int sent as a double (or a bool sent
    // as anything but text) fails here.
    EXPECT_EQ(Last().parameters, c.expected);
  }
}

// Tries all 15 pairs of three kinds and five actions. The values are read by position, so the kind
// must stay the first parameter and the action the second.
TEST_F(AnalyticsSendersTest, AdKindsAndActionsAreSentByMemberName) {
  const std::pair<AdType, const char*> types[] = {
      {AdType::Banner, "Banner"}, {AdType::Interstitial, "Interstitial"}, {AdType::Rewarded, "Rewarded"}};
  const std::pair<AdAction, const char*> actions[] = {{AdAction::Request, "Request"}, {AdAction::Shown, "Shown"},
                                                      {AdAction::Clicked, "Clicked"}, {AdAction::Success, "Success"},
                                                      {AdAction::Reject, "Reject"}};
  for (const auto& [type, typeName] : types) {
    for (const auto& [action, actionName] : actions) {
      manager.GetAdsAnalytics().SendAdEvent({type, action, "5_1", ""});
      EXPECT_EQ(std::get<std::string>(Last().parameters[0].value), typeName);
      EXPECT_EQ(std::get<std::string>(Last().parameters[1].value), actionName);
    }
  }
}

TEST_F(AnalyticsSendersTest, DebugLineListsEachParameterOnItsOwnLineBeforeSending) {
  engine::ScopedLogCapture log;
  manager.GetLoadingAnalytics().SendLoadingStepEvent(LoadingAnalyticParameters{-1, "Init end", 0.125, false});
  manager.GetCommodityTransactionAnalytics().SendCommodityTransaction(
      {"1", CommodityTransactionTypeEnum::Spend, -10, 100, 90, "spin", "Spin"});

  const auto lines = log->Lines();
  // Each event logs two lines, its description and then the send notice, so two events give four.
  // The assertion stops the test before the indexing below could run past the end.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
  EXPECT_EQ(lines[0].message,
            "[Analytics] Analytic Event: loading_step:\n step_number = -1\n step_name = Init end\n"
            " step_duration = 0.125\n is_final_step = False");
  EXPECT_EQ(lines[1].message, "[Analytics] Send loading_step");
  EXPECT_EQ(lines[2].message,
            "[Analytics] Analytic Event: commodity_transaction:\n commodity_id = 5_1\n transaction_id = 5_11\n"
            " transaction_type = Spend\n quantity = -10\n start_balance = 100\n end_balance = 90\n"
            " reference_id = spin\n reference_name = Spin");
}

}  // namespace

// A service that keeps nothing (the simulator's): no family builds, describes, queues or hands
// over an event, whether the gate is open or not.
TEST(AnalyticsSendersDiscardingTest, NoFamilyBuildsAnEventForAServiceThatKeepsNothing) {
  // Both LogEvent forms count, so a handover is noticed with or without parameters.
  class KeepsNothing final : public sdk::IAnalyticsService {
   public:
    void LogEvent(const std::string&, const std::vector<sdk::AnalyticsParameter>&) override { ++handedOver; }
    void LogEvent(const std::string&) override { ++handedOver; }
    void SetAnalyticsCollectionEnabled(bool) override {}
    bool IsAnalyticsCollectionEnabled() const override { return false; }
    bool RecordsNothing() const override { return true; }
    int handedOver = 0;
  };
  // The two passes catch different mistakes. With the gate closed a built event would end up in
  // the queue; with it open it would reach the service and raise handedOver.
  for (bool gateOpen : {false, true}) {
    SCOPED_TRACE(gateOpen ? "gate open" : "gate closed");
    KeepsNothing service;
    FakeCloudServices services;
    services.isInit = gateOpen;
    // The same flag sets policy acceptance and service readiness, so the gate's two conditions
    // change together.
    FakeSaveManager saveManager{5, gateOpen};
    AnalyticsManager manager{service, services};
    manager.ResolveDependencies(&saveManager);
    // Capturing starts after the set-up, so the log check at the end covers the sends alone.
    engine::ScopedLogCapture log;
    manager.GetLoadingAnalytics().SendLoadingStepEvent(LoadingAnalyticParameters{-1, "Init end", 0.125, false});
    manager.GetLoadingAnalytics().SendLoadingStepEvent(AppOpenAnalyticParameters{true, 1.5});
    manager.GetFtueAnalytics().SendFtueStepEvent(FtueAnalyticParameters{1, "1_1", 2.0, false});
    manager.GetJigsawPuzzleAnalytics().SendGetPuzzleEvent(CollectPuzzleAnalyticParameters{});
    manager.GetStorageAnalytics().SendSpinEvent(StorageActionAnalyticParameters{});
    manager.GetStorageAnalytics().SendMergeEvent(StorageActionAnalyticParameters{});
    manager.GetCommodityTransactionAnalytics().SendCommodityTransaction(TransactionWithId("1"));
    manager.GetAdsAnalytics().SendAdEvent(AdAnalyticParameters{});
    // The privacy policy family takes no parameter struct, and it must stay silent as well.
    manager.GetPrivacyPolicyAnalytics().SendPolicyShown();
    manager.GetPrivacyPolicyAnalytics().SendPolicyAccepted();
    EXPECT_EQ(service.handedOver, 0);
    EXPECT_TRUE(manager.EventsToSend().empty());
    EXPECT_TRUE(log->Lines().empty());
  }
}
