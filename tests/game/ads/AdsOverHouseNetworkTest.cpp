// The ads manager over the simulated network on a headless scene: the rewarded video's answer
// depends on whether the player watched it to its end.
#include <gmock/gmock.h>

#include "engine/scene/Button.h"
#include "engine/scene/Scene.h"
#include "game/ads/AdsFixture.h"
#include "sdk/ads/HouseAdNetwork.h"
#include "sdk/ads/HouseAdOverlay.h"
#include "sdk/ads/SceneAdPresenter.h"

namespace ads_test {
namespace {

using ::testing::ElementsAre;

class AdsOverHouseNetworkTest : public AdsManagerFixture {
 protected:
  AdsOverHouseNetworkTest() {
    game::AdsManagerServices services;
    services.mediation = &network;
    services.analytics = &analyticsService;
    services.time = &loop.time;
    services.scheduler = &loop.scheduler;
    manager = std::make_unique<game::AdsManager>(services);
    manager->Init(&config, &analytics, &save, &ui, &popups);
    manager->Load({}).Forget();
    loop.Advance(1100);  // initialised, then both full-screen ads filled
  }
  // The manager listens to the network, which goes before the fixture's members.
  ~AdsOverHouseNetworkTest() override { manager.reset(); }

  sdk::HouseAdOverlay* WatchRewarded() {
    EXPECT_TRUE(manager->CanShowRewardedByAvailability());
    manager->ShowRewarded([this](bool granted) { answers.push_back(granted); });
    loop.scheduler.AdvanceFrames(1);
    return presenter.Overlay();
  }

  engine::Scene scene{loop.scheduler};
  sdk::SceneAdPresenter presenter{scene};
  engine::Random random{7};
  sdk::HouseAdNetwork network{sdk::AdNetworkSettings::Parse("load_ms=1000,length_s=5"), &presenter,
                              &loop.scheduler, &random};
  std::vector<bool> answers;
};

TEST_F(AdsOverHouseNetworkTest, ClosingARewardedVideoEarlyGrantsNothing) {
  sdk::HouseAdOverlay* overlay = WatchRewarded();
  ASSERT_NE(overlay, nullptr);
  loop.Advance(3000);
  overlay->SkipButton()->Click();
  loop.Advance(5000);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_EQ(save.save.rewardAdWatched, 1);  // the cap counts videos started
}

TEST_F(AdsOverHouseNetworkTest, ARewardedVideoWatchedToItsEndGrantsOnceAndTheNextOneIsLoaded) {
  sdk::HouseAdOverlay* overlay = WatchRewarded();
  ASSERT_NE(overlay, nullptr);
  loop.Advance(5100);
  EXPECT_THAT(answers, ElementsAre(true));
  overlay->CloseButton()->Click();
  loop.Advance(1100);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_TRUE(network.IsRewardedVideoAvailable());
  EXPECT_EQ(analyticsService.EventNames().back(), "ad");
}

}  // namespace
}  // namespace ads_test
