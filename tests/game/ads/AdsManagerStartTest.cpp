// Start-up, consent, impressions and the empty "ads" document.
#include <gmock/gmock.h>

#include "game/ads/AdsFixture.h"

namespace ads_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using AdsManagerStartTest = AdsManagerFixture;

// ElementsAre fixes both the number and the order of the calls, so the child-directed flag has to
// be set before the first Init. IsInit stays false after Load because it waits for the service's
// completion event, which is not raised here.
TEST_F(AdsManagerStartTest, LoadSetsChildDirectedThenInitialisesTheThreeUnitsWithTheAppKey) {
  manager->Load({}).Forget();
  const std::string key = build_settings::kAdsAppKey;
  EXPECT_THAT(mediation.calls, ElementsAre("SetMetaData is_child_directed=false", "Init " + key + " BANNER",
                                           "Init " + key + " INTERSTITIAL", "Init " + key + " REWARDED_VIDEO"));
  EXPECT_FALSE(manager->IsInit());
}

TEST_F(AdsManagerStartTest, FirstInitialisationCompletionLoadsBothFullScreenAdsOnce) {
  // With the loading screen up, completion does not ask for the banner, which leaves just the two
  // full-screen loads in the list below.
  ui.SetInitScreenShow(true);  // the loading screen
  manager->Load({}).Forget();
  mediation.calls.clear();
  mediation.events.initializationCompleted.Raise();
  mediation.events.initializationCompleted.Raise();  // the other units: no longer listened to

  EXPECT_TRUE(manager->IsInit());
  // Two completions but one load of each kind: a second reaction would add entries here and fail
  // the match.
  EXPECT_THAT(mediation.calls, ElementsAre("LoadInterstitial", "LoadRewardedVideo"));
  EXPECT_THAT(AdReports(), ElementsAre("Interstitial Request 4_1 ", "Rewarded Request 4_1 "));
  EXPECT_TRUE(log->Contains("[AdsManager] Init finished"));
}

// Play asks for the banner once; a service that finishes its start after that still brings it,
// unless play has not begun yet (Play asks then) or adverts are blocked (unblocking asks then).
TEST_F(AdsManagerStartTest, AServiceThatStartsAfterPlayBringsTheBannerThen) {
  struct Case {
    const char* name;
    bool loadingScreen;
    bool blocked;
    bool bannerAtStart;
  };
  for (const Case& c : {Case{"PlayBegun", false, false, true}, Case{"StillLoading", true, false, false},
                        Case{"AdvertsBlocked", false, true, false}}) {
    SCOPED_TRACE(c.name);
    // Each case needs a manager that has not yet seen a completion event; the one from the case
    // before would already be initialised.
    manager = std::make_unique<game::AdsManager>(game::AdsManagerServices{&mediation, &analyticsService, &loop.time,
                                                                          &loop.scheduler});
    manager->Init(&config, &analytics, &save, &ui, &popups);
    ui.SetInitScreenShow(c.loadingScreen);
    manager->BlockAdsShowing(c.blocked);
    manager->Load({}).Forget();
    manager->ShowBanner();  // Play, before the service is ready
    // Drops what Load and the early ShowBanner recorded, so the count starts at the completion
    // event: 1 for PlayBegun, 0 for StillLoading and AdvertsBlocked.
    mediation.calls.clear();
    mediation.events.initializationCompleted.Raise();
    EXPECT_EQ(mediation.CountCalls("LoadBanner"), c.bannerAtStart ? 1 : 0);
    if (c.blocked) {
      manager->BlockAdsShowing(false);
      // The count was 0 up to here, so this one request comes from the unblocking.
      EXPECT_EQ(mediation.CountCalls("LoadBanner"), 1);
    }
  }
}

TEST_F(AdsManagerStartTest, ReadyAdsAreNotLoadedAgain) {
  mediation.interstitialReady = true;
  mediation.rewardedAvailable = true;
  Boot();
  mediation.events.interstitialClosed.Raise(Info(sdk::AdUnit::Interstitial));
  mediation.events.rewardedClosed.Raise(Info(sdk::AdUnit::RewardedVideo));
  EXPECT_EQ(mediation.CountCalls("Load"), 0);
  // A zero count alone could mean that no load was considered; the log lines show that it was, and
  // that readiness stopped it.
  EXPECT_TRUE(log->Contains("Try to load interstitial: Interstitial is already ready"));
  EXPECT_TRUE(log->Contains("Try to load rewarded: Rewarded is already ready"));
}

TEST_F(AdsManagerStartTest, ConsentIsPassedOnAndDoNotSellIsItsOpposite) {
  struct Case {
    bool accepted;
    const char* doNotSell;
    const char* line;
  };
  // Refusal runs first and acceptance second on the same manager, so the second pass also shows
  // that earlier values are overwritten: do_not_sell goes from "True" to "False".
  for (const Case& c : {Case{false, "True", "[AdsManager] Update policy False"},
                        Case{true, "False", "[AdsManager] Update policy True"}}) {
    manager->UpdatePolicyAgreement(c.accepted);
    EXPECT_EQ(mediation.consent, c.accepted);
    EXPECT_EQ(mediation.metaData["do_not_sell"], c.doNotSell);
    EXPECT_TRUE(log->Contains(c.line));
  }
}

TEST_F(AdsManagerStartTest, ImpressionDataGoesStraightToTheAnalyticsService) {
  Boot();
  // Consent withdrawn: the manager's queue would hold events back, the impression does not wait.
  save.save.isPrivacyPolicyAccepted = false;
  mediation.events.impressionDataReady.Raise(
      std::optional<sdk::ImpressionData>(sdk::ImpressionData{"orbit_bidder", "lantern_lake_video", "INTERSTITIAL", 0.0125}));
  // An impression without data must add no event, so the size checked next stays 1.
  mediation.events.impressionDataReady.Raise(std::optional<sdk::ImpressionData>());

  ASSERT_EQ(analyticsService.Events().size(), 1u);
  const auto& event = analyticsService.Events()[0];
  EXPECT_EQ(event.name, "ad_impression");
  // The record supplies the source, unit name, format and value; the platform name and the
  // currency are added on the way. The value has to arrive as a number, not as text.
  EXPECT_THAT(event.parameters,
              ElementsAre(sdk::AnalyticsParameter("ad_platform", sdk::kAdMediationPlatformName),
                          sdk::AnalyticsParameter("ad_source", "orbit_bidder"),
                          sdk::AnalyticsParameter("ad_unit_name", "lantern_lake_video"),
                          sdk::AnalyticsParameter("ad_format", "INTERSTITIAL"),
                          sdk::AnalyticsParameter("currency", "USD"), sdk::AnalyticsParameter("value", 0.0125)));
}

TEST_F(AdsManagerStartTest, EveryShowIsRefusedBeforeTheServiceHasInitialised) {
  manager->Load({}).Forget();
  mediation.calls.clear();
  // Ready adverts rule out the other reason for refusing, which leaves the missing completion
  // event as the cause.
  mediation.interstitialReady = true;
  mediation.rewardedAvailable = true;
  bool answered = false;
  manager->ShowBanner();
  manager->ShowInterstitial();
  manager->ShowRewarded([&answered](bool) { answered = true; });

  EXPECT_THAT(mediation.calls, IsEmpty());
  // A show refused at this stage does not call back at all, not even with false.
  EXPECT_FALSE(answered);
  EXPECT_FALSE(manager->CanShowRewardedByAvailability());
  EXPECT_TRUE(log->Contains("Can't show banner: manager is not inited or conditions are not fulfilled"));
  EXPECT_TRUE(log->Contains("Can't show interstitial: manager is not inited or conditions are not fulfilled"));
  EXPECT_TRUE(log->Contains("Can't show rewarded: manager is not inited or ad is not prepared "));
}

class EmptyAdsDocumentTest : public AdsManagerFixture {
 protected:
  EmptyAdsDocumentTest() : AdsManagerFixture("") {}
};

// Goes through the banner, interstitial, popup, pause, unblocking and rewarded entry points with
// the adverts marked ready, to show that none of them gets past the empty document.
TEST_F(EmptyAdsDocumentTest, NoAdvertIsRequestedOrShownAndTheRewardOfferShowsTheNoAdsPopup) {
  manager->Load({}).Forget();
  mediation.events.initializationCompleted.Raise();  // even if the service spoke up on its own
  mediation.interstitialReady = true;
  mediation.rewardedAvailable = true;
  bool answered = false;
  manager->ShowBanner();
  manager->ShowInterstitial();
  manager->ShowInterstitialAfterCongratulationPopup();
  manager->ShowInterstitialAfterCongratulationPopup();
  manager->ShowInterstitialAfterCongratulationPopup();
  manager->OnAppPause(false);
  manager->BlockAdsShowing(false);
  manager->ShowRewarded([&answered](bool) { answered = true; });

  // The search matches anywhere in the recorded call, so LoadBanner or an Init with a unit name
  // would be caught, while SetMetaData entries may still appear.
  for (const std::string& call : mediation.calls) {
    EXPECT_EQ(call.find("Load"), std::string::npos) << call;
    EXPECT_EQ(call.find("Show"), std::string::npos) << call;
    EXPECT_EQ(call.find("Init"), std::string::npos) << call;
  }
  EXPECT_THAT(AdReports(), IsEmpty());
  EXPECT_FALSE(manager->CanShowRewardedByLimit());
  EXPECT_FALSE(manager->CanShowRewardedByAvailability());
  // The reward offer answers with this popup instead of the callback, and the counter of rewarded
  // videos started stays at 0.
  EXPECT_EQ(popups.noAdsPopups, 1);
  EXPECT_FALSE(answered);
  EXPECT_EQ(save.save.rewardAdWatched, 0);
}

}  // namespace
}  // namespace ads_test
