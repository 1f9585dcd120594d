// The manager and the local analytics service together: what a boot with stored consent leaves in
// analytics/events.jsonl.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AnalyticsTestDoubles.h"
#include "game/analytics/AnalyticsManager.h"
#include "sdk/analytics/JsonLinesAnalyticsService.h"
#include "support/TempDir.h"

namespace {

using analytics_test::FakeCloudServices;
using analytics_test::FakeSaveManager;

// Runs a whole boot through the real analytics manager and the service that writes events as lines
// of JSON, then reads the file back. Events pass through the manager's queue, are let out in two
// flushes, and must stand in the file in the order they were sent. ReadEvents parses line by line,
// and parse throws on a broken line, so a damaged file fails the test.
std::vector<nlohmann::ordered_json> ReadEvents(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> events;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::ordered_json::parse(line));
  return events;
}

TEST(AnalyticsEventsFileTest, BootWithStoredConsentWritesLoadingStepsThenAppOpen) {
  testing_support::TempDir dataFolder;
  engine::ManualTimeSource time;
  sdk::JsonLinesAnalyticsService service(dataFolder.Path(), time);
  FakeCloudServices services;
  FakeSaveManager saveManager(1, true);
  game::AnalyticsManager manager(service, services);
  auto& loading = manager.GetLoadingAnalytics();

  loading.SendLoadingStepEvent(game::LoadingAnalyticParameters{-1, "Init end", 0.0, false});
  loading.SendLoadingStepEvent(game::LoadingAnalyticParameters{0, "game.SaveManager", 0.004, false});
  // Turning collection on flushes the two events queued so far. It also ends the wait for the
  // services, so BecomeReady() below flushes nothing.
  manager.SetAnalyticsCollectionPermission(true);
  // These fifteen steps stay queued, because the manager has no save to read the consent from
  // until ResolveDependencies.
  for (int i = 1; i < 16; ++i) loading.SendLoadingStepEvent(game::LoadingAnalyticParameters{i, "step", 0.5, false});
  services.BecomeReady();
  manager.ResolveDependencies(&saveManager);
  loading.SendLoadingStepEvent(game::AppOpenAnalyticParameters{true, 1.0});

  const auto events = ReadEvents(service.EventsFile());
  // Two early steps, fifteen queued ones and app_open make 18.
  ASSERT_EQ(events.size(), 18u);
  for (int i = 0; i < 17; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i]["name"], "loading_step");
    EXPECT_EQ(events[i]["params"]["step_number"], i - 1);
    EXPECT_TRUE(events[i]["params"]["step_number"].is_number_integer());
    // Holds for the first step too: its duration of 0.0 must not be written as a whole number.
    EXPECT_TRUE(events[i]["params"]["step_duration"].is_number_float());
    // The flag is sent as the text False, not as a JSON boolean.
    EXPECT_EQ(events[i]["params"]["is_final_step"], "False");
  }
  EXPECT_EQ(events[0]["params"]["step_name"], "Init end");
  EXPECT_EQ(events[17]["name"], "app_open");
  EXPECT_EQ(events[17]["params"]["is_first_open"], "True");
  EXPECT_TRUE(events[17]["params"]["loading_duration"].is_number_float());
  EXPECT_EQ(events[17]["time"], "2026-01-01T00:00:00.000Z");
}

}  // namespace
