// The top bar: the counter reads "coins/cap", counts up over two seconds with its looped cue, the
// countdown shows while coins are below the refill threshold, and a grant with animation flies at
// most ten coins, 50 ms apart, to the coin icon through the animation queue.
#include <gtest/gtest.h>

#include "engine/scene/Button.h"
#include "engine/tasks/Awaitables.h"
#include "engine/scene/Text.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/economy/CurrencyEventArgs.h"
#include "game/ui/AnimationManager.h"
#include "game/shell/GameWindow.h"
#include "game/shell/ShellFixture.h"
#include "game/shell/TopBar.h"

namespace game {
namespace {

using testing::ShellRun;
using testing::WriteAcceptedSave;

class TopBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteAcceptedSave(data.Path());
    run = std::make_unique<ShellRun>(data.Path());
    ASSERT_TRUE(run->EnterGame());
    currency = ManagerHandler::Instance()->CurrencyManager();
    audio = ManagerHandler::Instance()->AudioManager();
    finishedId = TopBar::OnCurrencyAddingAnimationFinished().Add([this](const void*, const EventArgs&) { ++finished; });
  }
  void TearDown() override { TopBar::OnCurrencyAddingAnimationFinished().Remove(finishedId); }

  std::string Counter() const {
    engine::Node* node = run->Find("BasicCurrency");
    return node ? node->GetComponent<engine::Text>()->text : "(hidden)";
  }
  // Coins in flight (they start at scale 0, so they are counted whether or not they show yet).
  std::vector<engine::Node*> FlyingCoins() const {
    std::vector<engine::Node*> coins;
    for (engine::Node* node : run->Find("FlyingCoins")->Children())
      if (!node->IsDestroyed()) coins.push_back(node);
    return coins;
  }

  testing_support::TempDir data;
  std::unique_ptr<ShellRun> run;
  ICurrencyManager* currency = nullptr;
  IAudioManager* audio = nullptr;
  int finished = 0;
  int finishedId = 0;
};

TEST_F(TopBarTest, TheCounterShowsTheCoinsAndTheRefillCap) {
  EXPECT_EQ(Counter(), "500/47");
  EXPECT_EQ(run->Find("RefillTimer"), nullptr);
}

TEST_F(TopBarTest, AnInstantUpdateSetsTheCounterWithoutSoundOrFinishedEvent) {
  currency->OnBasicCurrencyUpdate().Invoke(currency, OnBasicCurrencyUpdateEventArgs(123, false, true));
  EXPECT_EQ(Counter(), "123/47");
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::CoinsCount));
  run->loop.Advance(2500);
  EXPECT_EQ(Counter(), "123/47");
  EXPECT_EQ(finished, 0);
}

TEST_F(TopBarTest, AnAnimatedUpdateCountsUpOverTwoSecondsWithTheLoopedCue) {
  currency->OnBasicCurrencyUpdate().Invoke(currency, OnBasicCurrencyUpdateEventArgs(600, true, false));
  EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::CoinsCount));
  run->loop.Advance(1000);
  const int midway = std::stoi(Counter());
  EXPECT_GT(midway, 500);
  EXPECT_LT(midway, 600);
  EXPECT_EQ(finished, 0);
  run->loop.Advance(1050);
  EXPECT_EQ(Counter(), "600/47");
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::CoinsCount));
}

// Coins granted with their flight: the counter stays until the first coin lands (the flight may
// wait behind another queued animation first), moves as they land, and ends on the balance with
// the last one, once.
TEST_F(TopBarTest, AGrantWithFlyingCoinsCountsAsTheCoinsLand) {
  struct Case {
    const char* name;
    std::int64_t queuedBeforeMs;  // an animation already running when the coins are granted
  };
  const std::int64_t firstLands = 600;  // the flight time of one coin
  const std::int64_t lastLands = firstLands + 9 * TopBar::kCoinSpawnIntervalMillis;
  for (const Case& c : {Case{"AtOnce", 0}, Case{"BehindAnotherAnimation", 1500}}) {
    SCOPED_TRACE(c.name);
    const int start = currency->BasicCurrency();
    const std::string before = Counter();
    finished = 0;
    if (c.queuedBeforeMs > 0) {
      AnimationSettings other;
      other.syncType = AnimationSettingsSync::REVEALE_PICTURE_PART;
      other.animation = [ms = c.queuedBeforeMs] { return engine::Delay(ms); };
      GameWindow::Instance()->GetAnimationManager().AddAnimation(std::move(other));
    }
    currency->AddCurrencyWithAnimation(100, {540.0f, 900.0f}, {}, {});
    EXPECT_EQ(currency->BasicCurrency(), start + 100) << "paid at once";
    run->loop.Advance(c.queuedBeforeMs + firstLands - 50);
    EXPECT_EQ(Counter(), before) << "no coin has landed yet";
    run->loop.Advance(100);
    const int counting = std::stoi(Counter());
    EXPECT_GT(counting, start);
    EXPECT_LT(counting, start + 100);
    EXPECT_TRUE(audio->IsSoundPlaying(SoundPlacementType::CoinsCount));
    EXPECT_EQ(finished, 0);
    run->loop.Advance(lastLands - firstLands);
    EXPECT_EQ(Counter(), std::to_string(start + 100) + "/47");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(audio->IsSoundPlaying(SoundPlacementType::CoinsCount));
    run->loop.Advance(2500);
    EXPECT_EQ(Counter(), std::to_string(start + 100) + "/47");
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(TopBarTest, TheCountdownShowsBelowTheThresholdAndGoesAtIt) {
  currency->SpendCurrency(460);
  run->loop.Advance(400);
  engine::Node* timer = run->Find("TimerText");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->GetComponent<engine::Text>()->text, "1 m 09 s");

  currency->AddCurrencySilent(100);
  run->loop.Advance(400);
  EXPECT_EQ(run->Find("RefillTimer"), nullptr);
}

TEST_F(TopBarTest, AGrantFliesAtMostTenCoinsFiftyMillisecondsApartToTheIcon) {
  struct Case {
    int amount;
    std::size_t coins;
  };
  for (const Case& c : {Case{3, 3}, Case{250, 10}}) {
    SCOPED_TRACE(c.amount);
    int before = 0;
    int complete = 0;
    currency->OnMoveCurrencyAnimation().Invoke(
        currency, OnMoveCurrencyAnimationEventArgs({540.0f, 900.0f}, [&] { ++before; }, [&] { ++complete; }, c.amount));
    EXPECT_EQ(before, 1);
    for (std::size_t spawned = 1; spawned <= 10; ++spawned) {
      EXPECT_EQ(FlyingCoins().size(), std::min(spawned, c.coins)) << "after " << (spawned - 1) * 50 << " ms";
      run->loop.Advance(50);
    }
    EXPECT_EQ(complete, 1);
    run->loop.Advance(1000);
    EXPECT_TRUE(FlyingCoins().empty());
    EXPECT_FALSE(GameWindow::Instance()->GetAnimationManager().IsRunning());
  }
}

TEST_F(TopBarTest, AFlyingCoinLandsOnTheCoinIcon) {
  currency->OnMoveCurrencyAnimation().Invoke(currency, OnMoveCurrencyAnimationEventArgs({540.0f, 900.0f}, {}, {}, 1));
  ASSERT_EQ(FlyingCoins().size(), 1u);
  engine::Node* coin = FlyingCoins()[0];
  EXPECT_EQ(coin->Name(), "FlyingCoin");
  EXPECT_FLOAT_EQ(coin->Transform().localScale.x, 0.0f);
  run->loop.Advance(599);  // 1 ms before it lands (then it is destroyed)
  const engine::Vec2 icon = run->Find("CoinIcon")->Transform().WorldPosition();
  ASSERT_EQ(FlyingCoins().size(), 1u);
  EXPECT_NEAR(coin->Transform().WorldPosition().x, icon.x, 3.0f);
  EXPECT_NEAR(coin->Transform().WorldPosition().y, icon.y, 3.0f);
  EXPECT_FLOAT_EQ(coin->Transform().localScale.x, 1.0f);
  run->loop.Advance(20);
  EXPECT_TRUE(FlyingCoins().empty());
  // The icon answers the landing with a short bounce and settles back.
  engine::Node* iconNode = run->Find("CoinIcon");
  EXPECT_NE(iconNode->Transform().localScale.x, 1.0f);
  run->loop.Advance(300);
  EXPECT_FLOAT_EQ(iconNode->Transform().localScale.x, 1.0f);
}

}  // namespace
}  // namespace game
