#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CurrencyTestFixture.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "game/save/GameSaveJson.h"

namespace {

using economy_test::CurrencyTest;

std::string BasicDocument(double period, int maxCoins, int reward) {
  return R"({"StartCurrency":500,"SpinCost":10,"RewardAdCurrencyValue":100,"RewardAfterFinishPart":100,)"
         R"("NextRefillTimeInSeconds":)" +
         nlohmann::json(period).dump() + R"(,"MaxCoinsFromEnergy":)" + std::to_string(maxCoins) +
         R"(,"RefillCoinReward":)" + std::to_string(reward) + "}";
}

TEST_F(CurrencyTest, FirstLaunchBalanceAboveTheThresholdHasNoRefill) {
  Reopen(500, 0);
  EXPECT_EQ(currency->BasicCurrency(), 500);
  EXPECT_FALSE(currency->HasPendingRefill());
  EXPECT_FALSE(currency->IsRefilling());
  EXPECT_EQ(updates, (std::vector<Update>{{500, false, true}}));
  EXPECT_EQ(saveManager.saves, 0);  // applying the save does not write it

  loop.Advance(200'000);
  EXPECT_TRUE(timeTexts.empty());
  EXPECT_EQ(currency->BasicCurrency(), 500);
  EXPECT_TRUE(Transactions().empty());
}

// 50 → 40 starts a refill 70 s ahead; each period pays 1 and schedules the next from the moment it
// was paid, until 47 turns the timer off.
TEST_F(CurrencyTest, RefillTimelineFrom40To47ThenTheTimerStops) {
  Reopen(50, 0);
  const double t = NowSeconds();
  currency->SpendCurrency(10);
  ASSERT_EQ(currency->BasicCurrency(), 40);
  EXPECT_DOUBLE_EQ(NextRefillSeconds(), t + 70);
  EXPECT_DOUBLE_EQ(saveManager.save.nextRefillTime, t + 70);
  EXPECT_TRUE(currency->IsRefilling());

  loop.Advance(1);
  ASSERT_FALSE(timeTexts.empty());
  EXPECT_EQ(timeTexts.back(), "1 m 09 s");

  std::int64_t elapsedMs = 1;
  for (int expected = 41; expected <= 47; ++expected) {
    const std::int64_t dueMs = (expected - 40) * 70'000;
    loop.Advance(dueMs - 1 - elapsedMs);
    EXPECT_EQ(currency->BasicCurrency(), expected - 1) << "paid early";
    loop.Advance(1);
    elapsedMs = dueMs;
    EXPECT_EQ(currency->BasicCurrency(), expected);
    if (expected < 47) {
      EXPECT_DOUBLE_EQ(NextRefillSeconds(), t + static_cast<double>(dueMs / 1000) + 70);
      EXPECT_DOUBLE_EQ(saveManager.save.nextRefillTime, t + static_cast<double>(dueMs / 1000) + 70);
    }
  }
  EXPECT_DOUBLE_EQ(NowSeconds(), t + 490);
  EXPECT_EQ(refillEnds, (std::vector<bool>{false, false, false, false, false, false, true}));
  EXPECT_FALSE(currency->HasPendingRefill());
  EXPECT_DOUBLE_EQ(saveManager.save.nextRefillTime, 0);
  EXPECT_EQ(saveManager.save.basicCurrency, 47);

  const std::size_t texts = timeTexts.size();
  loop.Advance(300'000);
  EXPECT_EQ(currency->BasicCurrency(), 47);
  EXPECT_EQ(timeTexts.size(), texts);
  EXPECT_EQ(refillEnds.size(), 7u);

  // One spend, then one receive per refill, counted "1" … "7" and referenced "Time".
  const auto transactions = Transactions();
  ASSERT_EQ(transactions.size(), 8u);
  for (int i = 1; i <= 7; ++i) {
    const auto& receive = transactions[static_cast<std::size_t>(i)];
    EXPECT_EQ(receive.type, "Receive");
    EXPECT_EQ(receive.transactionId, "3_" + std::to_string(i + 1) + std::to_string(i));
    EXPECT_EQ(receive.quantity, 1);
    EXPECT_EQ(receive.startBalance, 39 + i);
    EXPECT_EQ(receive.endBalance, 40 + i);
    EXPECT_EQ(receive.referenceId, "Time");
    EXPECT_EQ(receive.referenceName, "Time");
  }
}

// Refill due at T, app reopened at T + 150 s: the periods at T and T + 70 s, and T + 140 s, each
// pay one, and the next refill is at T + 210 s.
TEST_F(CurrencyTest, ReopenedAfter150SecondsPaysThreeAndKeepsTheSchedule) {
  const double t = NowSeconds();
  loop.time.AdvanceSeconds(150);
  Reopen(40, t);

  EXPECT_EQ(currency->BasicCurrency(), 43);
  EXPECT_DOUBLE_EQ(NextRefillSeconds(), t + 210);
  EXPECT_EQ(updates.back(), (Update{43, false, true}));
  EXPECT_EQ(saveManager.save.basicCurrency, 43);
  EXPECT_DOUBLE_EQ(saveManager.save.nextRefillTime, t + 210);
  const auto transactions = Transactions();
  ASSERT_EQ(transactions.size(), 1u);
  EXPECT_EQ(transactions[0].type, "Receive");
  EXPECT_EQ(transactions[0].quantity, 3);
  EXPECT_EQ(transactions[0].startBalance, 40);
  EXPECT_EQ(transactions[0].endBalance, 43);
  EXPECT_EQ(transactions[0].referenceId, "Time");

  loop.Advance(59'999);
  EXPECT_EQ(currency->BasicCurrency(), 43);
  loop.Advance(1);
  EXPECT_EQ(currency->BasicCurrency(), 44);
}

struct LongAbsence {
  int reward;
  int balance;
  int expected;
};

class CurrencyLongAbsenceTest : public CurrencyTest, public ::testing::WithParamInterface<LongAbsence> {};

TEST_P(CurrencyLongAbsenceTest, StopsAtTheFirstBalanceReachingTheThreshold) {
  const LongAbsence c = GetParam();
  const double savedMoment = NowSeconds() - 30 * 86'400.0;
  Reopen(c.balance, savedMoment, BasicDocument(70, 47, c.reward));
  EXPECT_EQ(currency->BasicCurrency(), c.expected);
  EXPECT_FALSE(currency->HasPendingRefill());
  EXPECT_DOUBLE_EQ(saveManager.save.nextRefillTime, 0);
  EXPECT_EQ(timerStops, 1);
  ASSERT_EQ(Transactions().size(), 1u);
  EXPECT_EQ(Transactions()[0].quantity, c.expected - c.balance);
  loop.Advance(100'000);
  EXPECT_EQ(currency->BasicCurrency(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rewards, CurrencyLongAbsenceTest,
                         ::testing::Values(LongAbsence{1, 40, 47}, LongAbsence{5, 40, 50},
                                           LongAbsence{3, 46, 49}, LongAbsence{1, 0, 47}),
                         [](const ::testing::TestParamInfo<LongAbsence>& info) {
                           return "Reward" + std::to_string(info.param.reward) + "From" +
                                  std::to_string(info.param.balance);
                         });

TEST_F(CurrencyTest, ReopenedBeforeTheRefillContinuesTheCountdown) {
  const double due = NowSeconds() + 30;
  Reopen(40, due);
  EXPECT_EQ(currency->BasicCurrency(), 40);
  EXPECT_DOUBLE_EQ(NextRefillSeconds(), due);
  EXPECT_TRUE(Transactions().empty());
  loop.Advance(100);
  EXPECT_EQ(timeTexts.back(), "29 s");
  loop.Advance(29'900);
  EXPECT_EQ(currency->BasicCurrency(), 41);
}

TEST_F(CurrencyTest, ResumeFromThePausePaysTheTimeSpentAway) {
  Reopen(50, 0);
  const double t = NowSeconds();
  currency->SpendCurrency(10);  // next refill at T + 70
  loop.time.AdvanceSeconds(150);  // in the background: no frames ran
  currency->TryRefillCurrencyAfterPause();
  EXPECT_EQ(currency->BasicCurrency(), 42);
  EXPECT_DOUBLE_EQ(NextRefillSeconds(), t + 210);
}

TEST_F(CurrencyTest, EarningUpToTheThresholdTurnsThePendingRefillOff) {
  Reopen(50, 0);
  currency->SpendCurrency(10);
  ASSERT_TRUE(currency->HasPendingRefill());
  currency->AddCurrencySilent(5);
  EXPECT_TRUE(currency->HasPendingRefill());  // 45: still below
  EXPECT_EQ(timerStops, 0);
  currency->AddCurrencySilent(2);
  EXPECT_FALSE(currency->HasPendingRefill());
  EXPECT_EQ(timerStops, 1);
  EXPECT_DOUBLE_EQ(saveManager.save.nextRefillTime, 0);
  const std::size_t texts = timeTexts.size();
  loop.Advance(100'000);
  EXPECT_EQ(currency->BasicCurrency(), 47);
  EXPECT_EQ(timeTexts.size(), texts);
}

TEST_F(CurrencyTest, SpendingAgainKeepsThePendingRefillMoment) {
  Reopen(50, 0);
  const double t = NowSeconds();
  currency->SpendCurrency(10);
  loop.Advance(30'000);
  currency->SpendCurrency(10);
  EXPECT_DOUBLE_EQ(NextRefillSeconds(), t + 70);
}

// A period under a second would have the catch-up pay millions of periods after an absence (or,
// with a reward of 0, spin forever); one over ten years would carry the refill moment past the
// clock's range. Both take the built-in 70 s.
TEST_F(CurrencyTest, RefillPeriodThatWouldHangTheCatchUpFallsBackToTheDefault) {
  for (const double period : {0.0, -5.0, 1e-9, 0.001, 0.999, 4e8, 1e12}) {
    SCOPED_TRACE(period);
    engine::ScopedLogCapture log;
    const double t = NowSeconds();
    loop.time.AdvanceSeconds(150);
    Reopen(40, t, BasicDocument(period, 47, 1));
    EXPECT_EQ(currency->BasicCurrency(), 43);
    EXPECT_DOUBLE_EQ(NextRefillSeconds(), t + 210);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "NextRefillTimeInSeconds"), 1);
    currency.reset();
    analyticsService.Clear();
  }
}

// A reward that adds no coins, or takes them, would never fill the bar, or drain it at every boot
// (-1 took a returning player from 41 to -440,314): it pays the built-in 1 coin, and says so once.
TEST_F(CurrencyTest, ARefillRewardBelowOneCoinPaysTheBuiltInReward) {
  for (const int reward : {0, -1, -1000}) {
    SCOPED_TRACE(reward);
    engine::ScopedLogCapture log;
    const double t = NowSeconds();
    Reopen(41, t - 30 * 86'400.0, BasicDocument(70, 47, reward));
    EXPECT_EQ(currency->BasicCurrency(), 47);
    EXPECT_EQ(saveManager.save.basicCurrency, 47);

    currency->SpendCurrency(10);
    loop.Advance(70'000);
    loop.Advance(70'000);
    EXPECT_EQ(currency->BasicCurrency(), 39);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "RefillCoinReward"), 1);
    currency.reset();
    analyticsService.Clear();
  }
}

// The catch-up counts the periods instead of walking them: the one at the saved moment always
// pays, a moment exactly one period later is the next refill (not yet paid), and a month of
// one-second periods below a far threshold pays every one of them.
TEST_F(CurrencyTest, TheCatchUpPaysEveryPassedPeriodByCountNotByLoop) {
  struct Case {
    const char* what;
    double period;
    int maxCoins;
    std::int64_t awayMicros;
    int paid;
    std::int64_t nextAfterSavedMicros;
  };
  constexpr std::int64_t kMonth = 30LL * 86'400 * 1'000'000;
  const Case cases[] = {
      {"just past the saved moment", 70, 47, 1, 1, 70'000'000},
      {"exactly one period past", 70, 47, 70'000'000, 1, 70'000'000},
      {"a moment after one period", 70, 47, 70'000'001, 2, 140'000'000},
      {"a month of one-second periods", 1, 2'000'000'000, kMonth, 2'592'000, kMonth},
      {"a month, threshold first", 1, 1'000, kMonth, 960, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const double saved = 1'767'000'000;
    loop.time.SetUnixSeconds(saved);
    loop.time.Advance(std::chrono::microseconds(c.awayMicros));
    Reopen(40, saved, BasicDocument(c.period, c.maxCoins, 1));
    EXPECT_EQ(currency->BasicCurrency(), 40 + c.paid);
    if (c.nextAfterSavedMicros == 0) {
      EXPECT_FALSE(currency->HasPendingRefill());
    } else {
      EXPECT_EQ(currency->NextRefillDate(),
                engine::FromUnixSeconds(saved) + std::chrono::microseconds(c.nextAfterSavedMicros));
    }
    ASSERT_FALSE(Transactions().empty());
    EXPECT_EQ(Transactions().back().quantity, c.paid);
    currency.reset();
    analyticsService.Clear();
  }
}

// A saved refill moment the clock cannot hold, before the epoch or not a number is no pending
// refill: the balance stays as saved and the countdown does not start. The first is what fuzzing
// found in a save's text: {"basicCurrency":0,"nextRefillTime":1e17}.
TEST_F(CurrencyTest, ASavedRefillMomentOutOfRangeIsNoPendingRefill) {
  std::optional<game::GameSave> fuzzed = game::ReadGameSaveJson(R"({"basicCurrency":0,"nextRefillTime":1e17})");
  ASSERT_TRUE(fuzzed);
  for (const double moment : {fuzzed->nextRefillTime, 7.3e9, 1e300, -5.0, std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(moment);
    engine::ScopedLogCapture log;
    Reopen(fuzzed->basicCurrency, moment);
    EXPECT_EQ(currency->BasicCurrency(), 0);
    EXPECT_FALSE(currency->HasPendingRefill());
    EXPECT_TRUE(Transactions().empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "[CurrencyManager] The saved refill moment"), 1);
    currency->AddCurrencySilent(1);  // the next balance change starts a fresh refill
    EXPECT_DOUBLE_EQ(NextRefillSeconds(), NowSeconds() + 70);
    currency.reset();
    analyticsService.Clear();
  }
}

TEST_F(CurrencyTest, GetTimeToRestoreFullCoinsCountsWholeRewards) {
  loop.time.SetUtcOffsetSeconds(3600);
  struct Case {
    int balance;
    int reward;
    std::int64_t seconds;
  };
  // A reward of 0 is replaced by the built-in 1, as everywhere else.
  for (const Case c : {Case{40, 1, 490}, Case{40, 2, 210}, Case{40, 0, 490}, Case{47, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.balance) + " by " + std::to_string(c.reward));
    Reopen(c.balance, 0, BasicDocument(70, 47, c.reward));
    EXPECT_EQ(currency->GetTimeToRestoreFullCoins(), loop.time.LocalNowMicros() + c.seconds * 1'000'000);
    currency.reset();
  }
}

TEST_F(CurrencyTest, TheCountdownRunsOnAnEventTimerNodeUnderTheGivenParent) {
  engine::Scene scene(loop.scheduler);
  saveManager.save.basicCurrency = 50;
  Make({}, scene.Root());
  currency->ResolveDependencies();
  engine::Node* node = scene.Find("EventTimer");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetComponent<game::MonoTimer>(), currency->Timer());

  currency->SpendCurrency(10);
  loop.Advance(70'000);
  EXPECT_EQ(currency->BasicCurrency(), 41);
}

TEST_F(CurrencyTest, SavingBeforeTheSaveWasAppliedLeavesTheRecordAsLoaded) {
  saveManager.save.basicCurrency = 321;
  saveManager.save.nextRefillTime = 1'767'225'000;
  Make();
  saveManager.Save();
  EXPECT_EQ(saveManager.save.basicCurrency, 321);
  EXPECT_DOUBLE_EQ(saveManager.save.nextRefillTime, 1'767'225'000);
}

}  // namespace
