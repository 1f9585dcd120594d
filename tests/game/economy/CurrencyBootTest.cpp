// The currency manager inside the real boot (boot fixture of tests/game/boot): the balance applied
// at boot step 27.4, the refill caught up from the save, the countdown on the frame loop, the file
// written after each refill, and the resume from a pause paying the time spent away.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/boot/BootFixture.h"
#include "game/core/ManagerHandler.h"
#include "game/boot/GameStartup.h"
#include "game/economy/CurrencyManager.h"
#include "support/game/SaveOnDisk.h"

namespace {

using game::testing::Launch;

constexpr std::int64_t kBootMillis = 2000;

class CurrencyBootTest : public ::testing::Test {
 protected:
  // A save of an earlier launch: this balance, this refill moment, consent given.
  void WriteSave(int balance, double nextRefillTime) {
    game::SaveManager save(data.Path());
    save.Init(nullptr);
    save.Load({}).Result();
    save.SetManagersToSave({});
    save.CurrentSave().gameCount = 1;
    save.CurrentSave().isPrivacyPolicyAccepted = true;
    save.CurrentSave().basicCurrency = balance;
    save.CurrentSave().nextRefillTime = nextRefillTime;
    save.Save();
  }
  game::GameSave ReadSave() { return testing_support::SaveOnDisk(data.Path()); }
  game::ICurrencyManager& Currency() { return *game::ManagerHandler::Instance()->CurrencyManager(); }
  double Now() const { return engine::ToUnixSeconds(loop.time.UtcNow()); }

  testing_support::ManualLoop loop;
  testing_support::TempDir data;
};

TEST_F(CurrencyBootTest, AFirstLaunchStartsWithTheStartBalanceAndNoRefill) {
  Launch launch(loop, data.Path());
  engine::Task<> boot = launch.boot->Boot({});
  loop.Advance(kBootMillis);
  ASSERT_TRUE(boot.IsCompletedSuccessfully());

  EXPECT_EQ(Currency().BasicCurrency(), 500);
  EXPECT_FALSE(Currency().IsRefilling());
  auto* currency = dynamic_cast<game::CurrencyManager*>(&Currency());
  ASSERT_NE(currency, nullptr);
  EXPECT_FALSE(currency->HasPendingRefill());
}

TEST_F(CurrencyBootTest, ARefillDueWhileClosedIsPaidAtBootAndTheCountdownGoesOn) {
  const double t = Now();
  WriteSave(40, t - 150);
  Launch launch(loop, data.Path());
  engine::Task<> boot = launch.boot->Boot({});
  loop.Advance(kBootMillis);
  ASSERT_TRUE(boot.IsCompletedSuccessfully());

  // Due at T − 150 s: the periods at T − 150, T − 80 and T − 10 pay; the next is at T + 60 s.
  EXPECT_EQ(Currency().BasicCurrency(), 43);
  EXPECT_EQ(ReadSave().basicCurrency, 43);
  EXPECT_DOUBLE_EQ(ReadSave().nextRefillTime, t + 60);

  loop.Advance(60'000 - kBootMillis);
  EXPECT_EQ(Currency().BasicCurrency(), 44);
  EXPECT_EQ(ReadSave().basicCurrency, 44);
  EXPECT_DOUBLE_EQ(ReadSave().nextRefillTime, t + 130);

  int receives = 0;
  for (const auto& event : launch.EventsNamed("commodity_transaction")) {
    for (const auto& p : event.parameters)
      if (p.name == "reference_id" && std::get<std::string>(p.value) == "Time") ++receives;
  }
  EXPECT_EQ(receives, 2);
}

TEST_F(CurrencyBootTest, ResumingFromThePauseCatchesUpTheTimeSpentAway) {
  const double t = Now();
  WriteSave(45, t + 30);
  Launch launch(loop, data.Path());
  engine::Task<> boot = launch.boot->Boot({});
  loop.Advance(kBootMillis);
  ASSERT_TRUE(boot.IsCompletedSuccessfully());
  EXPECT_EQ(Currency().BasicCurrency(), 45);

  launch.gameFlow.OnApplicationPause(true);
  loop.time.AdvanceSeconds(600);  // in the background: no frames
  launch.gameFlow.OnApplicationPause(false);
  EXPECT_EQ(Currency().BasicCurrency(), 47);
  EXPECT_FALSE(Currency().IsRefilling());
  EXPECT_DOUBLE_EQ(ReadSave().nextRefillTime, 0);
}

// In a scene, the countdown is a component on the "EventTimer" node under the scene root.
TEST_F(CurrencyBootTest, TheGameStartedInASceneCountsDownOnTheEventTimerNode) {
  WriteSave(40, Now() + 5);
  engine::FixedNetworkReachability offline{false};
  engine::Scene scene{loop.scheduler};
  game::GameContext context;
  context.scene = &scene;
  context.scheduler = &loop.scheduler;
  context.time = &loop.time;
  context.dataFolder = data.Path();
  context.contentFolder = game::testing::ShippedContent();
  context.reachability = &offline;
  std::unique_ptr<game::GameSession> session = game::StartGame(context);
  ASSERT_NE(session, nullptr);
  loop.Advance(kBootMillis);

  engine::Node* node = scene.Find("EventTimer");
  ASSERT_NE(node, nullptr);
  auto* currency = dynamic_cast<game::CurrencyManager*>(&Currency());
  ASSERT_NE(currency, nullptr);
  EXPECT_EQ(node->GetComponent<game::MonoTimer>(), currency->Timer());
  EXPECT_TRUE(currency->Timer()->IsOn());
  loop.Advance(5000 - kBootMillis);
  EXPECT_EQ(Currency().BasicCurrency(), 41);
}

}  // namespace
