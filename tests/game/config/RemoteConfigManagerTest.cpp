// The manager's load: settings, defaults, fetch, activation and the records, first against a
// scripted service, then against the real one on a data folder and file:// URLs.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "game/config/DefaultRemoteDocuments.h"
#include "game/config/RemoteConfigManager.h"
#include "sdk/remote_config/CurlRemoteConfigService.h"
#include "sdk/remote_config/FakeRemoteConfigService.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace {

using engine::LogLevel;
using game::RemoteConfigManager;
using sdk::FakeRemoteConfigService;

// Drives the manager through whole loads and reads back its records, the calls the service
// received and the log. A load sets the settings and defaults, fetches if the network is
// reachable, activates a successful fetch and then parses one record per key. The first fixture
// uses a scripted service whose loads finish at once; the second runs the real service on a manual
// loop, with one data folder shared by successive launches. The status line defined here is the
// error expected whenever a load ends without a successful fetch, followed by the status name.
constexpr const char* kFailedStatusLine =
    "[RemoteConfig] IsFetchComplete was unsuccessful\nLastFetchStatus: ";

// Fits loads that are complete by the time they return, as with the scripted service here; the
// real service needs the frames that RunLaunch gives it.
void Load(RemoteConfigManager& manager) {
  auto task = manager.Load({});
  ASSERT_TRUE(task.IsCompleted());
  task.Result();
}

// ---- Against the scripted service --------------------------------------------------------------

class RemoteConfigManagerFakeServiceTest : public ::testing::Test {
 protected:
  FakeRemoteConfigService service_;
  engine::FixedNetworkReachability network_{true};
  // The manager is built on the service and the network above, so it is declared after them and
  // destroyed before them.
  RemoteConfigManager manager_{service_, &network_};
};

TEST_F(RemoteConfigManagerFakeServiceTest, LoadSetsSettingsAndTheSevenDefaultsThenFetchesAndActivates) {
  // The 5 and 9 are there to be overwritten: the load must replace them with 300 and 0 while
  // leaving the URL alone.
  service_.SetConfigSettingsAsync({5, 9, "file:///srv/config.json"}).Result();
  service_.SetServerValue("basic", R"({"SpinCost": 25})");
  EXPECT_EQ(manager_.GetBasicRemoteData().SpinCost(), 0) << "records are empty before Load";

  Load(manager_);

  const auto& settings = service_.SettingsCalls().back();
  EXPECT_EQ(settings.minimumFetchIntervalMs, 300u);
  EXPECT_EQ(settings.fetchTimeoutMs, 0u);
  EXPECT_EQ(settings.url, "file:///srv/config.json") << "the fetch URL is kept";

  const auto& defaults = service_.Defaults();
  ASSERT_EQ(defaults.size(), 7u);
  // Casting 0 to 6 to a key checks the order as well as the text: the defaults must be set in the
  // order of ConfigKeys.
  for (int i = 0; i < 7; ++i) {
    const auto key = static_cast<game::ConfigKeys>(i);
    EXPECT_EQ(defaults[i].first, game::ConfigKeyName(key));
    EXPECT_EQ(defaults[i].second, *game::DefaultRemoteDocument(key));
  }
  ASSERT_EQ(service_.FetchExpirations().size(), 1u);
  EXPECT_EQ(service_.FetchExpirations()[0].count(), 0) << "always ask the server";
  EXPECT_EQ(service_.Activations(), 1);
  EXPECT_EQ(manager_.GetBasicRemoteData().SpinCost(), 25);
  // The served document names SpinCost alone, so StartCurrency reads 0 and not the 500 of the
  // default document; the two are not merged member by member.
  EXPECT_EQ(manager_.GetBasicRemoteData().StartCurrency(), 0) << "the server's document replaces the default whole";
  EXPECT_EQ(manager_.Coins().ValueOf("coin_7"), 50) << "keys the server lacks keep their default";
}

TEST_F(RemoteConfigManagerFakeServiceTest, FailedOrFaultedFetchSkipsActivationAndTheBootGoesOn) {
  for (auto outcome : {FakeRemoteConfigService::FetchOutcome::Failure,
                       FakeRemoteConfigService::FetchOutcome::Throws}) {
    FakeRemoteConfigService service;
    service.SetFetchOutcome(outcome);
    service.SetServerValue("basic", R"({"SpinCost": 25})");
    RemoteConfigManager manager(service, &network_);
    engine::ScopedLogCapture log;
    Load(manager);
    EXPECT_EQ(service.Activations(), 0);
    // A fetch that throws ends with the same "Failure" status as one that merely fails; the
    // exception's own message is an additional line.
    EXPECT_EQ(log->Count(LogLevel::Error, std::string(kFailedStatusLine) + "Failure"), 1);
    // The server's 25 was never activated, so the default of 10 applies.
    EXPECT_EQ(manager.GetBasicRemoteData().SpinCost(), 10);
    if (outcome == FakeRemoteConfigService::FetchOutcome::Throws) {
      EXPECT_EQ(log->Count(LogLevel::Error, "simulated fetch error"), 1);
    }
  }
}

TEST_F(RemoteConfigManagerFakeServiceTest, WithoutNetworkNothingIsFetchedAndDebugLinesSaySo) {
  network_.SetReachable(false);
  manager_.SetDebugLogOn(true);
  engine::ScopedLogCapture log;
  Load(manager_);
  EXPECT_TRUE(service_.FetchExpirations().empty());
  EXPECT_EQ(service_.Activations(), 0);
  EXPECT_EQ(log->Count(LogLevel::Info, "Error. No internet connection!"), 1);
  EXPECT_EQ(log->Count(LogLevel::Debug, "[RemoteConfig] Data not fetched. No internet"), 1);
  EXPECT_EQ(log->Count(LogLevel::Debug, "[RemoteConfig] Fetching remote data"), 0);
  // No fetch was attempted, so the status is "NoFetchYet" rather than "Failure", and the line is
  // logged as an error even so.
  EXPECT_EQ(log->Count(LogLevel::Error, std::string(kFailedStatusLine) + "NoFetchYet"), 1);
}

TEST_F(RemoteConfigManagerFakeServiceTest, DebugLinesFollowTheLoadOnlyWhenSwitchedOn) {
  {
    engine::ScopedLogCapture log;
    Load(manager_);
    EXPECT_EQ(log->Count(LogLevel::Debug), 0);
  }
  // A second service and manager keep the silent load above from affecting the lines collected
  // below.
  FakeRemoteConfigService service;
  // The time is given in Unix seconds, and the expected fetch line prints it in UTC with
  // milliseconds.
  service.SetFetchTimeToReport(engine::FromUnixSeconds(1'767'225'600));
  RemoteConfigManager manager(service, &network_);
  manager.SetDebugLogOn(true);
  engine::ScopedLogCapture log;
  Load(manager);
  std::vector<std::string> debugLines;
  for (const auto& line : log->Lines())
    if (line.level == LogLevel::Debug) debugLines.push_back(line.message);
  const std::vector<std::string> expected = {
      "[RemoteConfig] Set defaults",
      "[RemoteConfig] Set defaults finished",
      "[RemoteConfig] Fetching remote data",
      "[RemoteConfig] Fetching remote data finished",
      "[RemoteConfig] Apply data",
      "[RemoteConfig] Remote data fetched. Last fetch time 2026-01-01T00:00:00.000Z.",
      "[RemoteConfig] Start data activation",
      "[RemoteConfig] Data activated finished",
      "[RemoteConfig] Apply data finished",
  };
  // Comparing the whole list fixes the order of the steps and fails on an extra or missing debug
  // line, so a new one in the load has to be added here.
  EXPECT_EQ(debugLines, expected);
}

TEST_F(RemoteConfigManagerFakeServiceTest, AnInvalidDocumentFallsBackToItsDefaultWithAnErrorNamingTheKey) {
  struct Case {
    const char* key;
    const char* document;
    // Each check looks for a value that the default document holds, such as a SpinCost of 10 or 57
    // chests, or for an empty record where the key has no default.
    std::function<bool(const RemoteConfigManager&)> inForce;  // what the manager then holds
  };
  const Case cases[] = {
      {"basic", R"({"SpinCost": "ten"})", [](auto& m) { return m.GetBasicRemoteData().SpinCost() == 10; }},
      {"basic", "{not json", [](auto& m) { return m.GetBasicRemoteData().StartCurrency() == 500; }},
      {"chests_odds", R"({"Chests": {"c": {"jpPieceRarities": {"RARITY_0": 1}}}})",
       [](auto& m) { return m.Chests().Chests().size() == 57; }},
      {"coin_items", "[1, 2]", [](auto& m) { return m.Coins().ValueOf("coin_6") == 20; }},
      {"slot_results", R"({"Results": {"r": {"Content": [0, 7]}}})",
       [](auto& m) { return m.SlotResults().Results().size() == 7; }},
      {"slot_items", R"({"PictureSignWeight": {}})",
       [](auto& m) { return m.SlotItemsRandom().PictureSignWeight() == 40; }},
      {"storage_chest_transfer", R"({"PictureIdToBasicId": []})",
       [](auto& m) { return m.GetStorageTransferChestData().BasicIdFor("chest_ZC1") == "chest_BC3"; }},
      {"pieces_to_reward_transfer", R"("five")",
       [](auto& m) { return m.GetTransferPiecesToRewardData().RarityToGoldTransfer().size() == 5; }},
      {"privacy_policy", R"({"PrivacyNoticeLink": 4})",
       [](auto& m) { return m.GetPrivacyPolicyData().PrivacyNoticeLink().empty(); }},
      {"self_excluded", R"({"DeviceId": "abc"})", [](auto& m) { return m.SelfExcludedPlayers().empty(); }},
      {"ads", R"({"RewardAdCap": true})", [](auto& m) { return m.GetAdsRemoteData().RewardAdCap() == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + ": " + c.document);
    FakeRemoteConfigService service;
    service.SetServerValue(c.key, c.document);
    // A valid "ads" document goes beside the bad one to show that one bad key leaves its
    // neighbours alone. When "ads" is itself the case, its bad document is set again instead of
    // being replaced.
    service.SetServerValue("ads", c.key == std::string("ads") ? c.document : R"({"RewardAdCap": 4})");
    RemoteConfigManager manager(service, &network_);
    engine::ScopedLogCapture log;
    Load(manager);
    EXPECT_EQ(log->Count(LogLevel::Error, std::string("\"") + c.key + "\" is not valid"), 1);
    EXPECT_EQ(log->Count(LogLevel::Error, "is not valid"), 1) << "only the bad key complains";
    EXPECT_TRUE(c.inForce(manager));
    // In the "ads" case the cap is 0, which its own check has already confirmed.
    if (c.key != std::string("ads")) {
      EXPECT_EQ(manager.GetAdsRemoteData().RewardAdCap(), 4);
    }
  }
}

// Games of one process sharing the records read so far: a later game holds what an own reading
// gives, a changed document is read afresh, and a bad one is reported by every game that meets it.
TEST_F(RemoteConfigManagerFakeServiceTest, LaterGamesTakeTheRecordsOfTheSameDocumentsReadEarlier) {
  // The cache lives outside the lambda and so outlasts the manager and service of each game, which
  // are gone when the call returns.
  game::RemoteRecordCache records;
  const auto loadGame = [&](const char* basic, const char* ads) {
    FakeRemoteConfigService service;
    service.SetServerValue("basic", basic);
    service.SetServerValue("ads", ads);
    auto manager = std::make_unique<RemoteConfigManager>(service, &network_, &records);
    Load(*manager);
    return std::make_pair(manager->GetBasicRemoteData().SpinCost(), manager->GetAdsRemoteData().RewardAdCap());
  };
  engine::ScopedLogCapture log;
  EXPECT_EQ(loadGame(R"({"SpinCost": 7})", R"({"RewardAdCap": 4})"), std::make_pair(7, 4));
  EXPECT_EQ(loadGame(R"({"SpinCost": 7})", R"({"RewardAdCap": 4})"), std::make_pair(7, 4));
  // A cache that went by key alone would still answer 7 here; the changed text must lead to a new
  // reading.
  EXPECT_EQ(loadGame(R"({"SpinCost": 9})", R"({"RewardAdCap": 4})"), std::make_pair(9, 4));
  EXPECT_EQ(log->Count(LogLevel::Error), 0);
  // The bad document falls back to the default of 10, not to the 9 that an earlier game read
  // successfully.
  EXPECT_EQ(loadGame(R"({"SpinCost": "ten"})", R"({"RewardAdCap": 4})"), std::make_pair(10, 4));
  EXPECT_EQ(loadGame(R"({"SpinCost": "ten"})", R"({"RewardAdCap": 4})"), std::make_pair(10, 4));
  // Two games met the bad document and two errors are expected, so a remembered failure must not
  // silence the second game.
  EXPECT_EQ(log->Count(LogLevel::Error, "\"basic\" is not valid"), 2);
}

TEST_F(RemoteConfigManagerFakeServiceTest, DocumentsWithMembersInAnotherCaseFillTheRecords) {
  service_.SetServerValue("basic", R"({"spincost": 12, "STARTCURRENCY": 30})");
  service_.SetServerValue("coin_items", R"({"coinsvalue": {"coin_2": 6}})");
  // The entry has no StartDate and is still accepted; a missing member does not make the document
  // invalid.
  service_.SetServerValue("self_excluded", R"([{"deviceID": "device-1", "durationindays": 2}])");
  Load(manager_);
  EXPECT_EQ(manager_.GetBasicRemoteData().SpinCost(), 12);
  EXPECT_EQ(manager_.GetBasicRemoteData().StartCurrency(), 30);
  EXPECT_EQ(manager_.Coins().ValueOf("coin_2"), 6);
  ASSERT_EQ(manager_.SelfExcludedPlayers().size(), 1u);
  EXPECT_EQ(manager_.SelfExcludedPlayers()[0].DeviceId(), "device-1");
  EXPECT_EQ(manager_.SelfExcludedPlayers()[0].DurationInDays(), 2);
}

// ---- Against the real service on a data folder -------------------------------------------------

class RemoteConfigManagerLaunchTest : public ::testing::Test {
 protected:
  // Each body gets a file of its own, starting with body1.json, so a URL handed out earlier keeps
  // serving the same text. Binary mode writes the bytes unchanged on every platform.
  std::string ServeBody(const std::string& body) {
    const auto path = serverFolder_.Path() / ("body" + std::to_string(++bodies_) + ".json");
    std::ofstream(path, std::ios::binary) << body;
    return "file://" + path.string();
  }

  // One launch: a fresh service and manager on the shared data folder, loaded to the end.
  struct Launch {
    // The service is declared first so that the manager, which refers to it, is destroyed before
    // it. Holding both by pointer keeps their addresses fixed when a Launch is returned.
    std::unique_ptr<sdk::CurlRemoteConfigService> service;
    std::unique_ptr<RemoteConfigManager> manager;
  };
  // Without a URL the settings name no server, so such a launch has only the data folder and the
  // defaults to draw on.
  Launch RunLaunch(std::optional<std::string> url, bool online) {
    network_.SetReachable(online);
    Launch launch;
    sdk::RemoteConfigSettings settings;
    settings.url = std::move(url);
    launch.service = std::make_unique<sdk::CurlRemoteConfigService>(dataFolder_.Path(), loop_.time,
                                                                     settings, &loop_.scheduler);
    launch.manager = std::make_unique<RemoteConfigManager>(*launch.service, &network_);
    auto task = launch.manager->Load({});
    // Each turn joins the fetch workers and then advances the loop, so that a result handed to the
    // scheduler can be taken up by the load. The limit of five frames makes a load that does not
    // finish a test failure instead of an endless loop.
    for (int frame = 0; frame < 5 && !task.IsCompleted(); ++frame) {
      launch.service->JoinFetchWorkers();
      loop_.Advance(17);
    }
    // An ASSERT cannot be used here, because it returns without a value and this function returns
    // a Launch.
    EXPECT_TRUE(task.IsCompleted());
    return launch;
  }

  testing_support::ManualLoop loop_;
  testing_support::TempDir dataFolder_;
  testing_support::TempDir serverFolder_;
  engine::FixedNetworkReachability network_{true};
  int bodies_ = 0;
};

TEST_F(RemoteConfigManagerLaunchTest, AnOfflineFirstLaunchUsesTheDefaultsAndLogsTheStatusLine) {
  engine::ScopedLogCapture log;
  auto launch = RunLaunch(std::nullopt, false);
  const auto& manager = *launch.manager;
  // Being offline is logged as an error, yet the load completes and the records below are filled.
  EXPECT_EQ(log->Count(LogLevel::Error, std::string(kFailedStatusLine) + "NoFetchYet"), 1);
  EXPECT_EQ(manager.GetBasicRemoteData().StartCurrency(), 500);
  EXPECT_EQ(manager.GetBasicRemoteData().SpinCost(), 10);
  EXPECT_EQ(manager.Chests().Chests().size(), 57u);
  EXPECT_EQ(manager.Coins().ValueOf("coin_5"), 8);
  EXPECT_EQ(manager.SlotResults().Results().size(), 7u);
  EXPECT_EQ(manager.SlotItemsRandom().SlotStorageItems().size(), 74u);
  EXPECT_EQ(manager.GetStorageTransferChestData().PictureIdToBasicId().size(), 50u);
  EXPECT_EQ(manager.GetTransferPiecesToRewardData().RarityToGoldTransfer().size(), 5u);
  // The privacy, self-exclusion and advert keys have no default document, so their records stay
  // empty.
  EXPECT_TRUE(manager.GetPrivacyPolicyData().PrivacyNoticeLink().empty());
  EXPECT_TRUE(manager.SelfExcludedPlayers().empty());
  EXPECT_TRUE(manager.GetAdsRemoteData().BannerPlacement().empty());
  EXPECT_EQ(log->Count(LogLevel::Error, "is not valid"), 0) << "no value is not an invalid value";
}

TEST_F(RemoteConfigManagerLaunchTest, AFetchedDocumentActivatesAndSurvivesARestart) {
  // The privacy policy is served as a string that itself contains JSON, while the other keys are
  // plain objects; both forms must end up as filled records.
  const std::string url = ServeBody(R"({
    "basic": {"StartCurrency": 900, "SpinCost": 15},
    "ads": {"BannerPlacement": "banner_main", "RewardAdCap": 6},
    "self_excluded": [{"DeviceId": "blocked-device", "StartDate": "01.02.2026", "DurationInDays": 30}],
    "privacy_policy": "{\"PrivacyNoticeLink\": \"https://starspin.test/privacy\"}"
  })");
  {
    // The block ends the first launch and its log capture before the second begins, so the two
    // share nothing but the fixture and its data folder.
    engine::ScopedLogCapture log;
    auto first = RunLaunch(url, true);
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
    EXPECT_EQ(first.manager->GetBasicRemoteData().StartCurrency(), 900);
    EXPECT_EQ(first.manager->GetBasicRemoteData().SpinCost(), 15);
    EXPECT_EQ(first.manager->GetAdsRemoteData().RewardAdCap(), 6);
  }
  engine::ScopedLogCapture log;
  // Offline and without a URL, this launch can get the fetched values only from what the first one
  // left in the data folder.
  auto second = RunLaunch(std::nullopt, false);
  const auto& manager = *second.manager;
  EXPECT_EQ(log->Count(LogLevel::Error, std::string(kFailedStatusLine) + "NoFetchYet"), 1);
  EXPECT_EQ(manager.GetBasicRemoteData().StartCurrency(), 900);
  EXPECT_EQ(manager.GetBasicRemoteData().SpinCost(), 15);
  EXPECT_EQ(manager.GetAdsRemoteData().BannerPlacement(), "banner_main");
  ASSERT_EQ(manager.SelfExcludedPlayers().size(), 1u);
  // The start date comes back as the text that was served, with no conversion at this level.
  EXPECT_EQ(manager.SelfExcludedPlayers()[0].StartDate(), "01.02.2026");
  EXPECT_EQ(manager.GetPrivacyPolicyData().PrivacyNoticeLink(), "https://starspin.test/privacy");
  EXPECT_EQ(manager.Coins().ValueOf("coin_7"), 50) << "unfetched keys keep their defaults";
}

TEST_F(RemoteConfigManagerLaunchTest, AMalformedBodyKeepsThePreviousValues) {
  // The returned launch is dropped at the end of this statement, so its service is gone before the
  // next one opens the same data folder.
  RunLaunch(ServeBody(R"({"basic": {"SpinCost": 15}, "ads": {"RewardAdCap": 2}})"), true);

  engine::ScopedLogCapture log;
  // The body breaks off after a complete "basic" member. The 99 in it must not be taken: the fetch
  // fails as a whole and 15 from the first launch stays.
  auto second = RunLaunch(ServeBody(R"({"basic": {"SpinCost": 99}, )"), true);
  EXPECT_EQ(log->Count(LogLevel::Error, "[RemoteConfigService] Fetch from"), 1);
  EXPECT_EQ(log->Count(LogLevel::Error, "the body is not JSON"), 1);
  // The service reports the bad body itself, and the manager adds its status line, so one failed
  // fetch leaves errors from both.
  EXPECT_EQ(log->Count(LogLevel::Error, std::string(kFailedStatusLine) + "Failure"), 1);
  EXPECT_EQ(second.manager->GetBasicRemoteData().SpinCost(), 15);
  EXPECT_EQ(second.manager->GetAdsRemoteData().RewardAdCap(), 2);
}

}  // namespace
