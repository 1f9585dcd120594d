// The simulated network on a headless scene: initialisation, loads, the full-screen overlay with
// its countdown and close button, the rewarded video's reward, the banner strip, and the failure
// paths the settings produce.
#include "sdk/ads/HouseAdNetwork.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "sdk/ads/HouseAdOverlay.h"
#include "sdk/ads/SceneAdPresenter.h"
#include "support/ManualLoop.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Nine lowercase hex characters, the form an application key must have for Init() to accept it.
constexpr const char* kKey = "5a7d0c3e1";

class HouseAdNetworkTest : public ::testing::Test {
 protected:
  // Builds the network from a settings string and turns each event into one line of `events`, so a
  // test can compare both what happened and in which order. Calling it again replaces the network
  // but leaves `events` and `impressions` as they were; InitAll() clears the former.
  void Make(const std::string& settings) {
    network = std::make_unique<sdk::HouseAdNetwork>(sdk::AdNetworkSettings::Parse(settings), &presenter,
                                                    &loop.scheduler, &random);
    auto& e = network->Events();
    e.initializationCompleted.Subscribe([this] { events.push_back("init"); });
    e.interstitialReady.Subscribe([this](const sdk::AdInfo&) { events.push_back("interstitial ready"); });
    e.interstitialLoadFailed.Subscribe(
        [this](const sdk::AdError& error) { events.push_back("interstitial load failed " + error.description); });
    e.interstitialShowSucceeded.Subscribe([this](const sdk::AdInfo& i) { events.push_back("interstitial shown " + i.placement); });
    e.interstitialShowFailed.Subscribe(
        [this](const sdk::AdError& error, const sdk::AdInfo&) { events.push_back("interstitial show failed " + error.description); });
    e.interstitialClicked.Subscribe([this](const sdk::AdInfo&) { events.push_back("interstitial clicked"); });
    e.interstitialClosed.Subscribe([this](const sdk::AdInfo&) { events.push_back("interstitial closed"); });
    e.rewardedReady.Subscribe([this](const sdk::AdInfo&) { events.push_back("rewarded ready"); });
    e.rewardedOpened.Subscribe([this](const sdk::AdInfo&) { events.push_back("rewarded opened"); });
    e.rewardedRewarded.Subscribe([this](const sdk::AdInfo&) { events.push_back("rewarded"); });
    e.rewardedClosed.Subscribe([this](const sdk::AdInfo&) { events.push_back("rewarded closed"); });
    e.rewardedLoadFailed.Subscribe(
        [this](const sdk::AdError& error) { events.push_back("rewarded load failed " + error.description); });
    e.bannerLoaded.Subscribe([this](const sdk::AdInfo&) { events.push_back("banner loaded"); });
    e.bannerLoadFailed.Subscribe([this](const sdk::AdError& error) { events.push_back("banner load failed " + error.description); });
    e.bannerScreenPresented.Subscribe([this](const sdk::AdInfo&) { events.push_back("banner presented"); });
    e.bannerClicked.Subscribe([this](const sdk::AdInfo&) { events.push_back("banner clicked"); });
    // Impressions go into a list of their own, so they do not show up in the expected event
    // sequences. An event without data is dropped.
    e.impressionDataReady.Subscribe([this](const std::optional<sdk::ImpressionData>& data) {
      if (data) impressions.push_back(*data);
    });
  }

  // One frame is enough because the tests that call this leave init_ms at its default; with a
  // longer delay the units would not be ready yet. Clearing `events` removes the three "init"
  // lines, so each test's expected list starts with its own first action.
  void InitAll() {
    network->Init(kKey, sdk::AdUnit::Banner);
    network->Init(kKey, sdk::AdUnit::Interstitial);
    network->Init(kKey, sdk::AdUnit::RewardedVideo);
    loop.scheduler.AdvanceFrames(1);
    events.clear();
  }

  // A full-screen ad loaded and shown; the overlay is up.
  sdk::HouseAdOverlay* ShowLoaded(sdk::AdUnit unit) {
    // The 100 ms must exceed the load_ms of the settings, 10 in the tests that use this, because
    // showing an ad that is not ready fails. A show takes effect on a later frame, hence the extra
    // frame before the overlay is asked for. Callers check the result for null.
    if (unit == sdk::AdUnit::RewardedVideo) {
      network->LoadRewardedVideo();
      loop.Advance(100);
      network->ShowRewardedVideo("OutOfCoins");
    } else {
      network->LoadInterstitial();
      loop.Advance(100);
      network->ShowInterstitial("Resume");
    }
    loop.scheduler.AdvanceFrames(1);
    return presenter.Overlay();
  }

  // The order of these members matters. The network holds pointers to the presenter, the scheduler
  // and the random source, and members are destroyed in reverse order, so it has to be declared
  // after all three.
  testing_support::ManualLoop loop;
  engine::ScopedLogCapture log;
  engine::Scene scene{loop.scheduler};
  sdk::SceneAdPresenter presenter{scene};
  // A fixed seed makes every run draw the same values.
  engine::Random random{42};
  std::unique_ptr<sdk::HouseAdNetwork> network;
  std::vector<std::string> events;
  std::vector<sdk::ImpressionData> impressions;
};

TEST_F(HouseAdNetworkTest, EachUnitCompletesItsInitialisationOnALaterFrame) {
  Make("init_ms=0");
  network->Init(kKey, sdk::AdUnit::Banner);
  network->Init(kKey, sdk::AdUnit::Interstitial);
  // Even with init_ms=0 nothing may fire inside Init(), so a caller can still subscribe or finish
  // its own setup after the call.
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(network->IsUnitInitialised(sdk::AdUnit::Banner));
  loop.scheduler.AdvanceFrames(1);
  // There is one event per unit, not one for the network as a whole, and the rewarded unit, which
  // was never requested, stays uninitialised.
  EXPECT_THAT(events, ElementsAre("init", "init"));
  EXPECT_TRUE(network->IsUnitInitialised(sdk::AdUnit::Interstitial));
  EXPECT_FALSE(network->IsUnitInitialised(sdk::AdUnit::RewardedVideo));
}

TEST_F(HouseAdNetworkTest, ABadAppKeyInitialisesNothingAndLoadsThenFail) {
  Make("");
  network->Init("NOTAKEY", sdk::AdUnit::Interstitial);
  network->LoadInterstitial();
  // Long enough for the default load delay of 1000 ms. The failed load is still reported as an
  // event, so a caller waiting for an answer gets one.
  loop.Advance(2000);
  EXPECT_THAT(events, ElementsAre("interstitial load failed INTERSTITIAL is not initialised"));
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[AdNetwork] The application key"), 1);
}

TEST_F(HouseAdNetworkTest, ALoadIsFilledAfterItsDelay) {
  Make("load_ms=1000");
  InitAll();
  network->LoadInterstitial();
  // The two steps bracket the delay: 990 ms is just short of the 1000 ms and 1010 ms just past it.
  loop.Advance(990);
  EXPECT_FALSE(network->IsInterstitialReady());
  loop.Advance(20);
  EXPECT_TRUE(network->IsInterstitialReady());
  EXPECT_THAT(events, ElementsAre("interstitial ready"));
}

TEST_F(HouseAdNetworkTest, WithoutFillLoadsFail) {
  Make("fill=0,load_ms=10");
  InitAll();
  network->LoadInterstitial();
  network->LoadRewardedVideo();
  network->LoadBanner(sdk::BannerSize::Standard, sdk::BannerPosition::Bottom, "MainBanner");
  // All three requests share the same 10 ms delay, so their failures arrive in the order the loads
  // were made.
  loop.Advance(50);
  EXPECT_THAT(events, ElementsAre("interstitial load failed No fill", "rewarded load failed No fill",
                                  "banner load failed No fill"));
}

TEST_F(HouseAdNetworkTest, AnInterstitialCountsDownOnTopOfTheGameThenCloses) {
  Make("load_ms=10,length_s=5");
  InitAll();
  scene.Root()->AddChild("Game");
  sdk::HouseAdOverlay* overlay = ShowLoaded(sdk::AdUnit::Interstitial);
  ASSERT_NE(overlay, nullptr);
  // Added after the overlay, this node would be the root's last child and so cover the ad. One
  // frame later "Ads" must be last again.
  scene.Root()->AddChild("PopupAddedLater");
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(scene.Root()->Child(scene.Root()->ChildCount() - 1)->Name(), "Ads");
  EXPECT_THAT(events, ElementsAre("interstitial ready", "interstitial shown Resume"));
  // Showing the ad uses it up, so another load is needed before the next show.
  EXPECT_FALSE(network->IsInterstitialReady());
  EXPECT_EQ(overlay->CountdownText(), "5");
  EXPECT_FALSE(overlay->CloseButton()->IsInteractable());

  // The countdown shows the seconds left: 5 - 2 = 3. The artwork click that follows is reported
  // but does not close the ad, and the last 3 seconds bring the total to the 5 that unlock the
  // close button.
  loop.Advance(2000);
  EXPECT_EQ(overlay->CountdownText(), "3");
  overlay->ArtworkButton()->Click();
  loop.Advance(3000);
  ASSERT_TRUE(overlay->CloseButton()->IsInteractable());
  overlay->CloseButton()->Click();
  loop.scheduler.AdvanceFrames(1);
  EXPECT_THAT(events, ElementsAre("interstitial ready", "interstitial shown Resume", "interstitial clicked",
                                  "interstitial closed"));
  EXPECT_FALSE(presenter.IsFullScreenShowing());
  // One ad shown gives exactly one impression. Its revenue is drawn at random, so the test checks
  // a range and not a value.
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].adUnit, "INTERSTITIAL");
  EXPECT_GT(impressions[0].revenue, 0.001);
  EXPECT_LT(impressions[0].revenue, 0.05);
}

TEST_F(HouseAdNetworkTest, ARewardedVideoWatchedToItsEndRewardsBeforeItCloses) {
  Make("load_ms=10,length_s=5");
  InitAll();
  sdk::HouseAdOverlay* overlay = ShowLoaded(sdk::AdUnit::RewardedVideo);
  ASSERT_NE(overlay, nullptr);
  // 4.9 s is just short of the 5 s length and the next step reaches 5.1 s. The reward comes when
  // the video ends, without waiting for the close button.
  loop.Advance(4900);
  EXPECT_THAT(events, ElementsAre("rewarded ready", "rewarded opened"));
  loop.Advance(200);
  EXPECT_THAT(events, ElementsAre("rewarded ready", "rewarded opened", "rewarded"));
  // Once the reward is given there is nothing left to skip, so closing is the remaining way out.
  EXPECT_FALSE(overlay->SkipButton()->IsInteractable());
  overlay->CloseButton()->Click();
  EXPECT_THAT(events, ElementsAre("rewarded ready", "rewarded opened", "rewarded", "rewarded closed"));
}

TEST_F(HouseAdNetworkTest, ARewardedVideoSkippedBeforeItsEndGivesNoReward) {
  Make("load_ms=10,length_s=5");
  InitAll();
  sdk::HouseAdOverlay* overlay = ShowLoaded(sdk::AdUnit::RewardedVideo);
  ASSERT_NE(overlay, nullptr);
  loop.Advance(2000);
  ASSERT_TRUE(overlay->SkipButton()->IsInteractable());
  overlay->SkipButton()->Click();
  // Runs well past the 5 s length, to show that a skipped video's countdown cannot pay out the
  // reward later.
  loop.Advance(10000);
  EXPECT_THAT(events, ElementsAre("rewarded ready", "rewarded opened", "rewarded closed"));
  EXPECT_FALSE(presenter.IsFullScreenShowing());
}

TEST_F(HouseAdNetworkTest, AFailedShowUsesTheAdUpAndPutsNothingOnScreen) {
  Make("load_ms=10,show_fail=1");
  InitAll();
  network->LoadInterstitial();
  loop.Advance(20);
  network->ShowInterstitial("Resume");
  EXPECT_THAT(events, ElementsAre("interstitial ready"));  // not inside the call
  loop.scheduler.AdvanceFrames(1);
  EXPECT_THAT(events, ElementsAre("interstitial ready", "interstitial show failed Show failed"));
  // A failed show spends the loaded ad just as a successful one does.
  EXPECT_FALSE(network->IsInterstitialReady());
  EXPECT_FALSE(presenter.IsFullScreenShowing());
}

TEST_F(HouseAdNetworkTest, ShowingWithoutAReadyAdOrAtACappedPlacementFails) {
  Make("load_ms=10,capped=Resume");
  InitAll();
  // Nothing is loaded yet and the placement is capped as well; the reason expected below is the
  // missing ad, so that takes precedence over the cap.
  network->ShowInterstitial("Resume");
  loop.scheduler.AdvanceFrames(1);
  network->LoadInterstitial();
  loop.Advance(20);
  EXPECT_TRUE(network->IsInterstitialPlacementCapped("Resume"));
  network->ShowInterstitial("Resume");
  loop.scheduler.AdvanceFrames(1);
  EXPECT_THAT(events, ElementsAre("interstitial show failed No ad to show", "interstitial ready",
                                  "interstitial show failed Placement Resume is capped"));
  EXPECT_TRUE(network->IsInterstitialReady());  // a capped placement does not use the ad up
}

TEST_F(HouseAdNetworkTest, ABannerIsAStripAtTheBottomOfTheCanvas) {
  Make("load_ms=10");
  InitAll();
  network->LoadBanner(sdk::BannerSize::Standard, sdk::BannerPosition::Bottom, "MainBanner");
  loop.Advance(20);
  EXPECT_THAT(events, ElementsAre("banner loaded", "banner presented"));
  engine::Node* banner = presenter.Banner();
  ASSERT_NE(banner, nullptr);
  // The canvas counts y upwards from its bottom edge, so a strip at the bottom starts at y = 0. It
  // spans the full canvas width whatever banner size was asked for.
  const engine::Rect rect = banner->Transform().WorldRect();
  EXPECT_FLOAT_EQ(rect.x, 0.0f);
  EXPECT_FLOAT_EQ(rect.y, 0.0f);
  EXPECT_FLOAT_EQ(rect.width, scene.Canvas().x);
  EXPECT_FLOAT_EQ(rect.height, sdk::SceneAdPresenter::kBannerHeight);
  banner->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(events.back(), "banner clicked");
  ASSERT_EQ(impressions.size(), 1u);
  // A banner earns far less than a full-screen ad, whose upper bound above is 0.05.
  EXPECT_LT(impressions[0].revenue, 0.002);

  network->DestroyBanner();
  // The strip is checked after a frame has passed, not straight after the call.
  loop.scheduler.AdvanceFrames(1);
  EXPECT_FALSE(presenter.IsBannerShowing());
}

TEST_F(HouseAdNetworkTest, ABannerFailureSettingFailsEveryBannerAndABannerDestroyedWhileLoadingNeverAppears) {
  // `fill` keeps its default of 1, so the failure comes from banner_fail alone, although the event
  // gives the same "No fill" reason.
  Make("load_ms=10,banner_fail=1");
  InitAll();
  network->LoadBanner(sdk::BannerSize::Standard, sdk::BannerPosition::Bottom, "MainBanner");
  loop.Advance(20);
  EXPECT_THAT(events, ElementsAre("banner load failed No fill"));

  // A second network on the same scene and loop. InitAll() clears the failure recorded above, so
  // the empty list below speaks for this network alone.
  Make("load_ms=10");
  InitAll();
  network->LoadBanner(sdk::BannerSize::Standard, sdk::BannerPosition::Bottom, "MainBanner");
  // Comes before the 10 ms load is over; the 50 ms that follow would let a load that was not
  // cancelled finish and put up its banner.
  network->DestroyBanner();
  loop.Advance(50);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(presenter.IsBannerShowing());
}

TEST_F(HouseAdNetworkTest, TheGameSettingsAreKept) {
  Make("");
  network->SetMetaData("do_not_sell", "True");
  network->SetConsent(false);
  network->OnApplicationPause(true);
  EXPECT_EQ(network->MetaData("do_not_sell"), "True");
  // A key that was never set gives no value, which is different from an empty string.
  EXPECT_EQ(network->MetaData("is_child_directed"), std::nullopt);
  EXPECT_EQ(network->Consent(), false);
  EXPECT_TRUE(network->IsPaused());
}

}  // namespace
