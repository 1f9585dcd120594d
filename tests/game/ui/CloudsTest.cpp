// The game window's cloud layer (drift in and out, the shake loop and its end) and the cover of a
// locked grid cell (its two levels and their reveals).
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Factories.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/Cloud.h"
#include "game/ui/CloudView.h"
#include "game/ui/Clouds.h"
#include "game/ui/CloudsView.h"
#include "support/ManualLoop.h"

namespace game {
namespace {

// Every test gets a fresh scene on a manually advanced loop, so progress can be read at chosen
// moments of a drift, shake or reveal. The drift tests take the clouds from BuildClouds, while the
// shake tests use a Clouds whose one animation logs the time it is built. CloudCoverTest adds a
// cell cover with its two layer nodes to the same fixture.
class CloudsTest : public ::testing::Test {
 protected:
  // Must stay the first member: tweens and scene are built from its scheduler, and reverse
  // destruction takes them down while that scheduler still exists.
  testing_support::ManualLoop loop;
  engine::TweenManager tweens{loop.scheduler};
  engine::Scene scene{loop.scheduler};
};

TEST_F(CloudsTest, DriftInFromTheStartAndBackOutTheWayTheyCame) {
  Clouds* clouds = BuildClouds(*scene.Root());
  clouds->PlayMovingAnimation(true);
  loop.Advance(16);
  EXPECT_GT(clouds->MovingProgress(), 0.0f);
  loop.Advance(600);
  EXPECT_FLOAT_EQ(clouds->MovingProgress(), 1.0f);
  const engine::Node* puff = clouds->GetNode()->Child(0);
  ASSERT_TRUE(puff->ActiveSelf());

  // The drift out is read at 200 ms, part way, and again at 200 + 400 = 600 ms, when it has to be
  // over.
  clouds->PlayMovingAnimation(false);
  loop.Advance(200);
  EXPECT_GT(clouds->MovingProgress(), 0.0f);
  EXPECT_LT(clouds->MovingProgress(), 1.0f);
  loop.Advance(400);
  EXPECT_FLOAT_EQ(clouds->MovingProgress(), 0.0f);
  EXPECT_FALSE(puff->ActiveSelf()) << "clouds out of sight are switched off";
}

TEST_F(CloudsTest, HidingDuringTheDriftInCompletesItFirstAndShowingAgainRestarts) {
  Clouds* clouds = BuildClouds(*scene.Root());
  clouds->PlayMovingAnimation(true);
  loop.Advance(100);
  // No time passes between this call and the check, so the call itself has to bring the unfinished
  // drift to 1.
  clouds->PlayMovingAnimation(false);
  EXPECT_FLOAT_EQ(clouds->MovingProgress(), 1.0f);
  loop.Advance(100);
  // Showing again resets progress to 0 at once instead of carrying on from the half-finished drift
  // out.
  clouds->PlayMovingAnimation(true);
  EXPECT_FLOAT_EQ(clouds->MovingProgress(), 0.0f);
  loop.Advance(600);
  EXPECT_FLOAT_EQ(clouds->MovingProgress(), 1.0f);
}

// One shake sequence that records the moment it is built.
Clouds* CountingClouds(engine::Node& parent, std::vector<std::int64_t>* starts, engine::Scheduler* scheduler) {
  Clouds::Animations animations;
  // The factory runs again for each shake, so every call logs one start in milliseconds; the 0.3 s
  // interval is the 300 added in the loop test.
  animations.shake = [starts, scheduler] {
    starts->push_back(scheduler->NowMicros() / 1000);
    return engine::tween::NewSequence()->AppendInterval(0.3);
  };
  return parent.AddChild("Clouds")->AddComponent<Clouds>(std::move(animations));
}

TEST_F(CloudsTest, TheShakeLoopWaitsHalfASecondToUnderTwoBetweenShakes) {
  // A fixed seed keeps the random waits the same from run to run.
  engine::Random::Shared().Seed(11);
  std::vector<std::int64_t> starts;
  Clouds* clouds = CountingClouds(*scene.Root(), &starts, &loop.scheduler);
  clouds->Init();
  clouds->Init();  // started once only
  loop.Advance(30000);
  // Even the longest cycle, 1900 + 300 = 2200 ms, fits 13 times into 30000 ms, so 12 starts leave
  // some slack.
  ASSERT_GE(starts.size(), 12u);
  std::int64_t previousEnd = 0;
  for (std::int64_t start : starts) {
    const std::int64_t pause = start - previousEnd;
    // The 17 ms margin allows for a frame of rounding. A start at 1200 after an end at 300 is a
    // pause of 900. A second loop from the repeated Init would show up here as pauses that are too
    // short.
    EXPECT_GE(pause, 500 - 17);
    EXPECT_LE(pause, 1900 + 17);
    previousEnd = start + 300;
  }
}

TEST_F(CloudsTest, TheShakeLoopEndsWhenTheCloudsGoEvenInTheMiddleOfAWait) {
  std::vector<std::int64_t> starts;
  Clouds* clouds = CountingClouds(*scene.Root(), &starts, &loop.scheduler);
  clouds->Init();
  loop.Advance(200);  // inside the first wait (at least 500 ms)
  const std::size_t waits = loop.scheduler.PendingWaits();
  clouds->GetNode()->Destroy();
  // Far longer than the longest wait of 1900 ms, so a loop that had survived would have logged a
  // start.
  loop.Advance(5000);
  EXPECT_TRUE(starts.empty());
  EXPECT_LT(loop.scheduler.PendingWaits(), waits);
}

class CloudCoverTest : public CloudsTest {
 protected:
  CloudCoverTest() {
    cloud = BuildCloud(*scene.Root());
    first = cloud->GetNode()->Find("FirstLevelGraphic");
    second = cloud->GetNode()->Find("SecondLevelGraphic");
  }
  Cloud* cloud = nullptr;
  engine::Node* first = nullptr;
  engine::Node* second = nullptr;
};

TEST_F(CloudCoverTest, ALockedCellShowsBothLayersOneWaitingForAMergeOnlyTheSecond) {
  cloud->SetLevel(StorageGridCellLockLevel::locked);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  // Set on a cover that already shows both layers, so the first one has to be switched off again.
  cloud->SetLevel(StorageGridCellLockLevel::needMerge);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
}

TEST_F(CloudCoverTest, EachUnlockBlowsItsLayerAway) {
  cloud->UnlockFirstLevel();
  // 100 ms falls inside the reveal; the 1000 ms after it carry it past its end.
  loop.Advance(100);
  EXPECT_TRUE(cloud->IsRevealing());
  loop.Advance(1000);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_TRUE(second->ActiveSelf());
  cloud->UnlockSecondLevel();
  loop.Advance(1100);
  EXPECT_FALSE(second->ActiveSelf());
  EXPECT_FALSE(cloud->IsRevealing());
}

}  // namespace
}  // namespace game
