/*
 * Checks how the currency manager changes the balance and what each change leaves behind: the
 * announced updates, the saves and the reported transactions. A test acts on the manager the
 * fixture opened, then compares the new balance with the recorded updates, the save counter and
 * the analytics. The default starting point is 100 coins with the recorders emptied, and expected
 * numbers build on it step by step, so the order of calls within a test matters. The last test
 * opens its own balances to reach both ends of the int range.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "CurrencyTestFixture.h"
#include "engine/platform/Log.h"

namespace {

using economy_test::CurrencyTest;

class CurrencyBalanceTest : public CurrencyTest {
 protected:
  // The recorders are emptied after opening, so the counts in a test start at zero and cover only
  // what the test itself does.
  void SetUp() override {
    Reopen(100, 0);
    updates.clear();
    saveManager.saves = 0;
  }
};

TEST_F(CurrencyBalanceTest, SpendAnnouncesSavesAndReportsTheSpin) {
  currency->SpendCurrency(10);
  currency->SpendCurrency(25);

  EXPECT_EQ(currency->BasicCurrency(), 65);
  EXPECT_EQ(updates, (std::vector<Update>{{90, true, false}, {65, true, false}}));
  EXPECT_EQ(saveManager.saves, 2);
  EXPECT_EQ(saveManager.save.basicCurrency, 65);
  // After the underscore, the first digit counts all transactions and the second counts those of
  // the same kind. Two spends in a row therefore give "11" and then "22"; the rewarded video test
  // shows the two counters drifting apart.
  const auto transactions = Transactions();
  ASSERT_EQ(transactions.size(), 2u);
  EXPECT_EQ(transactions[0].transactionId, "3_11");
  EXPECT_EQ(transactions[0].type, "Spend");
  // The quantity is signed, end balance minus start balance: 90 - 100 = -10.
  EXPECT_EQ(transactions[0].quantity, -10);
  EXPECT_EQ(transactions[0].startBalance, 100);
  EXPECT_EQ(transactions[0].endBalance, 90);
  EXPECT_EQ(transactions[0].referenceId, "spin");
  EXPECT_EQ(transactions[0].referenceName, "spin");
  EXPECT_EQ(transactions[1].transactionId, "3_22");
  EXPECT_EQ(transactions[1].quantity, -25);
}

TEST_F(CurrencyBalanceTest, TrySpendRefusesWithoutEnoughCoinsAndChangesNothing) {
  struct Case {
    int amount;
    bool spent;
    int balance;
  };
  // The cases share one balance, so the successful spend must come last: 101 and -5 leave the 100
  // coins alone, then exactly 100 empties it. A spend before them would change the balances the
  // refusals expect.
  for (const Case c : {Case{101, false, 100}, Case{-5, false, 100}, Case{100, true, 0}}) {
    SCOPED_TRACE(c.amount);
    engine::ScopedLogCapture log;
    const int saves = saveManager.saves;
    const std::size_t events = updates.size();
    EXPECT_EQ(currency->TrySpendCurrency(c.amount), c.spent);
    EXPECT_EQ(currency->BasicCurrency(), c.balance);
    EXPECT_EQ(saveManager.saves, saves + (c.spent ? 1 : 0));
    EXPECT_EQ(updates.size(), events + (c.spent ? 1 : 0));
    // Only the negative amount is logged as an error; simply having too few coins is an ordinary
    // refusal.
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "negative"), c.amount < 0 ? 1 : 0);
  }
  EXPECT_EQ(Transactions().size(), 1u);
}

// The comparison is inclusive: 100 coins cover a price of 100 but not 101.
TEST_F(CurrencyBalanceTest, HasCurrencyIsAtLeastTheBalance) {
  EXPECT_TRUE(currency->HasCurrency(0));
  EXPECT_TRUE(currency->HasCurrency(100));
  EXPECT_FALSE(currency->HasCurrency(101));
}

TEST_F(CurrencyBalanceTest, SilentAddSavesWithoutAnimationOrAnalytics) {
  currency->AddCurrencySilent(30);
  EXPECT_EQ(updates, (std::vector<Update>{{130, false, false}}));
  EXPECT_EQ(saveManager.saves, 1);
  EXPECT_TRUE(Transactions().empty());  // the caller reports its own reference

  // The caller passes its own id and the balance from before the reward. The quantity comes from
  // the difference to the current balance, 130 - 100 = 30, and the id "7" ends the transaction id
  // after the running count 1.
  currency->SendSingleReceiveAnalytics("7", 100, "RevealPicture");
  const auto transactions = Transactions();
  ASSERT_EQ(transactions.size(), 1u);
  EXPECT_EQ(transactions[0].transactionId, "3_17");
  EXPECT_EQ(transactions[0].type, "Receive");
  EXPECT_EQ(transactions[0].quantity, 30);
  EXPECT_EQ(transactions[0].startBalance, 100);
  EXPECT_EQ(transactions[0].endBalance, 130);
  EXPECT_EQ(transactions[0].referenceId, "RevealPicture");
  EXPECT_EQ(transactions[0].referenceName, "RevealPicture");
}

TEST_F(CurrencyBalanceTest, AnimatedAddAnnouncesTwiceThenFliesTheCoinsOnce) {
  std::vector<std::string> order;
  currency->OnBasicCurrencyUpdate().Add([&order](const void*, const game::EventArgs&) { order.push_back("update"); });
  int flights = 0;
  int before = 0;
  int complete = 0;
  // The manager hands both callbacks to the listener instead of calling them itself. Each count
  // ends at 1 because the listener runs each callback once.
  currency->OnMoveCurrencyAnimation().AddTyped<game::OnMoveCurrencyAnimationEventArgs>(
      [&](const void* sender, const game::OnMoveCurrencyAnimationEventArgs& args) {
        order.push_back("move");
        ++flights;
        EXPECT_EQ(sender, currency.get());
        EXPECT_EQ(args.StartAnimPosition, (engine::Vec2{120, 640}));
        EXPECT_EQ(args.Amount, 8);
        ASSERT_TRUE(args.OnBefore);
        ASSERT_TRUE(args.OnComplete);
        args.OnBefore();
        args.OnComplete();
      });

  currency->AddCurrencyWithAnimation(8, {120, 640}, [&before] { ++before; }, [&complete] { ++complete; });

  EXPECT_EQ(updates, (std::vector<Update>{{108, true, false}, {108, true, false}}));
  EXPECT_EQ(order, (std::vector<std::string>{"update", "update", "move"}));
  EXPECT_EQ(flights, 1);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(complete, 1);
  EXPECT_EQ(saveManager.saves, 1);
}

// The amount of 50 is only passed along for show: balance and save counter stay as they were. The
// last argument decides whether the coins fly, while the update is announced either way.
TEST_F(CurrencyBalanceTest, InvokeAnimationOnlyReannouncesAndFliesWhenAsked) {
  int flights = 0;
  currency->OnMoveCurrencyAnimation().Add([&flights](const void*, const game::EventArgs&) { ++flights; });
  currency->InvokeCurrencyAnimation({0, 0}, 50, nullptr, nullptr, false);
  currency->InvokeCurrencyAnimation({0, 0}, 50, nullptr, nullptr, true);
  EXPECT_EQ(updates, (std::vector<Update>{{100, true, false}, {100, true, false}}));
  EXPECT_EQ(flights, 1);
  EXPECT_EQ(saveManager.saves, 0);
  EXPECT_EQ(currency->BasicCurrency(), 100);
}

// RewardVideo pays and flies at once; PayRewardVideo (an advert still on the screen) pays and saves
// the same way with the same counter, and leaves the flight and the counter's count-up for later.
TEST_F(CurrencyBalanceTest, RewardVideoPaysTheAdValueWithItsOwnCounter) {
  int flights = 0;
  currency->OnMoveCurrencyAnimation().Add([&flights](const void*, const game::EventArgs&) { ++flights; });
  currency->RewardVideo({10, 20});
  EXPECT_EQ(flights, 1);
  currency->SpendCurrency(10);
  updates.clear();
  // Taken after the spin's own save, so the check below counts only the save made by the advert's
  // payout. The balance goes 100, 200 after the first advert, 190 after the spin, 290 after the
  // second.
  const int saves = saveManager.saves;
  EXPECT_EQ(currency->PayRewardVideo(), 100);

  EXPECT_EQ(currency->BasicCurrency(), 290);
  EXPECT_EQ(saveManager.saves, saves + 1);
  EXPECT_EQ(saveManager.save.basicCurrency, 290);
  EXPECT_EQ(flights, 1);
  EXPECT_EQ(updates, (std::vector<Update>{{290, false, false}})) << "nothing to show yet";
  const auto transactions = Transactions();
  ASSERT_EQ(transactions.size(), 3u);
  EXPECT_EQ(transactions[0].transactionId, "3_11");
  EXPECT_EQ(transactions[0].quantity, 100);
  EXPECT_EQ(transactions[0].referenceId, "rewardId");
  // Second transaction overall but first spin, hence "21"; the next advert is third overall and
  // second of its kind, hence "32".
  EXPECT_EQ(transactions[1].transactionId, "3_21");  // the first spin
  EXPECT_EQ(transactions[2].transactionId, "3_32");  // the second rewarded ad
  EXPECT_EQ(transactions[2].startBalance, 190);
  EXPECT_EQ(transactions[2].endBalance, 290);
}

// A rewarded advert never takes coins: a negative value pays the built-in 100, as a refill reward
// under one coin pays the built-in one.
TEST_F(CurrencyBalanceTest, ANegativeRewardAdValuePaysTheBuiltInValue) {
  Reopen(100, 0, R"({"RewardAdCurrencyValue": -100, "SpinCost": 10, "MaxCoinsFromEnergy": 47, "RefillCoinReward": 1,
                     "NextRefillTimeInSeconds": 70})");
  // Capturing starts after the manager is opened, so the one error counted below is logged by the
  // payout.
  engine::ScopedLogCapture log;
  currency->RewardVideo({10, 20});
  EXPECT_EQ(currency->BasicCurrency(), 200);
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[CurrencyManager] RewardAdCurrencyValue is -100 coins"), 1);
  ASSERT_EQ(Transactions().size(), 1u);
  EXPECT_EQ(Transactions()[0].quantity, 100);
}

}  // namespace

// Near the ends of the 32-bit range a change stops at the end instead of wrapping to the other
// sign, and the saved balance is the stopped one.
TEST_F(CurrencyTest, ABalanceAtTheLimitsStopsThereInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* what;
    int balance;
    void (*change)(game::CurrencyManager&);
    int expected;
  };
  // The first case would pass the maximum by 165 and the spin would fall 7 below the minimum, so
  // both stop at the end. The last case is the control: kMax - 300 + 215 = kMax - 85 fits and must
  // not be clipped.
  const Case cases[] = {
      {"silent reward", kMax - 50, [](game::CurrencyManager& c) { c.AddCurrencySilent(215); }, kMax},
      {"animated reward", kMax - 1, [](game::CurrencyManager& c) { c.AddCurrencyWithAnimation(8, {}, {}, {}); }, kMax},
      {"rewarded video", kMax, [](game::CurrencyManager& c) { c.RewardVideo({}); }, kMax},
      {"spin", kMin + 3, [](game::CurrencyManager& c) { c.SpendCurrency(10); }, kMin},
      {"reward below the limit", kMax - 300, [](game::CurrencyManager& c) { c.AddCurrencySilent(215); }, kMax - 85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reopen(c.balance, 0);
    c.change(*currency);
    EXPECT_EQ(currency->BasicCurrency(), c.expected);
    EXPECT_EQ(saveManager.save.basicCurrency, c.expected);
    currency.reset();
  }
}
