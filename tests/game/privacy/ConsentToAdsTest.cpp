// Consent reaches the ad service through the ads manager: at load, on acceptance and on refusal
// the service's consent flag follows the player's choice and "do_not_sell" is its opposite.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/ads/AdsManager.h"
#include "game/ads/AdsTestDoubles.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/AnalyticsTestDoubles.h"
#include "game/privacy/PrivacyPolicyManager.h"
#include "game/privacy/PrivacyTestDoubles.h"
#include "game/save/GameSave.h"
#include "sdk/analytics/RecordingAnalyticsService.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace game {
namespace {

TEST(ConsentToAdsTest, RefusedConsentSetsDoNotSellToTrueAndGivenConsentToFalse) {
  testing_support::ManualLoop loop;
  testing_support::TempDir data;
  ads_test::RecordingAdMediationService mediation;
  sdk::RecordingAnalyticsService analyticsService;
  analytics_test::FakeCloudServices cloud;
  AnalyticsManager analytics(analyticsService, cloud);
  // The save starts without consent, so the Load below has a refusal to pass on and the first two
  // expectations test the load path, not a default set by Init.
  analytics_test::FakeSaveManager save(/*gameCount=*/2, /*privacyAccepted=*/false);
  privacy_test::ServedRemoteConfig remoteConfig({});

  AdsManagerServices services;
  services.mediation = &mediation;
  services.analytics = &analyticsService;
  services.time = &loop.time;
  services.scheduler = &loop.scheduler;
  AdsManager ads(services);
  ads.Init(&remoteConfig.manager, &analytics, &save, nullptr, nullptr);

  const std::filesystem::path machineId = data.Path() / "machine-id";
  // The unnamed stream closes at the end of this statement, so the id is on disk before the
  // privacy manager is given the path.
  std::ofstream(machineId) << "consent-machine\n";
  PrivacyPolicyManager privacy(data.Path(), {machineId, [](const std::vector<std::string>&) { return true; }, {}});
  // The ads manager is initialised before it is handed over here, because from Load on the privacy
  // manager calls straight into it.
  privacy.Init(&remoteConfig.manager, &analytics, &save, &ads);

  privacy.Load({}).Result();
  EXPECT_EQ(mediation.consent, false) << "no consent stored";
  EXPECT_EQ(mediation.metaData["do_not_sell"], "True");

  privacy.AcceptPolicy();
  EXPECT_EQ(mediation.consent, true);
  EXPECT_EQ(mediation.metaData["do_not_sell"], "False");

  privacy.UnacceptPolicy();
  EXPECT_EQ(mediation.consent, false) << "consent refused later";
  EXPECT_EQ(mediation.metaData["do_not_sell"], "True");
  // Load, AcceptPolicy and UnacceptPolicy account for one call each, 3 in all. A higher count
  // would mean that the initialisation of either manager also sent the flag, or that one change
  // was sent twice.
  EXPECT_EQ(mediation.CountCalls("SetMetaData do_not_sell="), 3);
}

}  // namespace
}  // namespace game
