// Detecting a jackpot after the shuffle and paying it.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/slots/SlotFixture.h"

namespace game::slots_test {
namespace {

// The three amounts differ, so the number of coins paid tells which entry was used.
constexpr const char* kAllRewards =
    R"({"Items": {"CoinReward": 250}, "SignsCurrent": {"CoinReward": 100}, "Signs": {"CoinReward": 40}})";

TEST_F(SlotTest, ThreeEqualItemsPayTheItemsRewardSilently) {
  Start({{"slot_results", OneResult("[1, 1, 1]", true, false, kAllRewards)}});
  const SlotResultPtr result = Spin();
  EXPECT_EQ(result->GetJackpotType(), JackpotType::Items);
  // Spin sets the purse back to 100, so it is emptied here to make the balance below the reward
  // alone.
  purse.balance = 0;
  EXPECT_TRUE(slot.TrySetJackpot(result));
  // One entry in the list means one payment, made through the silent way of adding coins.
  EXPECT_EQ(purse.silentAdds, std::vector<int>({250}));
  EXPECT_EQ(purse.balance, 250);
}

TEST_F(SlotTest, ThreeEqualSignsPayByWhetherTheyAreTheCurrentPictures) {
  Start({{"slot_results", OneResult("[0, 0, 0]", false, true, kAllRewards)}});
  int current = 0, other = 0;
  // Whether the current picture's sign comes up depends on the seed, so enough seeds are run to
  // meet both outcomes.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    engine::Random::Shared().Seed(seed);
    // The list grows with every payment. Without clearing it, the second round would compare two
    // amounts with one.
    purse.silentAdds.clear();
    const SlotResultPtr result = Spin();
    // SignSame makes the three signs equal, so the first one stands for the row.
    const bool isCurrent = result->Result()[0]->Sprite() == Picture(0).PictureSign();
    EXPECT_EQ(result->IsCurrentPictureSign(), isCurrent);
    EXPECT_EQ(result->GetJackpotType(), isCurrent ? JackpotType::SignsCurrent : JackpotType::Signs);
    EXPECT_TRUE(slot.TrySetJackpot(result));
    EXPECT_EQ(purse.silentAdds, std::vector<int>({isCurrent ? 100 : 40}));
    (isCurrent ? current : other)++;
  }
  // Both counters must have moved, otherwise one of the two rewards would have passed without
  // being tested.
  EXPECT_GT(current, 0);
  EXPECT_GT(other, 0);
}

// The built-in results reward no jackpot: three equal symbols then pay nothing and count as none.
TEST_F(SlotTest, JackpotWithoutRewardEntryIsNoJackpot) {
  // A row counts as a jackpot only if its own type has a reward. The cases are no rewards at all,
  // equal items with only a Signs reward, and equal signs with only an Items reward.
  struct Case {
    const char* content;
    bool itemSame, signSame;
    const char* rewards;
  };
  for (const Case& c : {Case{"[1, 1, 1]", true, false, ""},
                        Case{"[1, 1, 1]", true, false, R"({"Signs": {"CoinReward": 5}})"},
                        Case{"[0, 0, 0]", false, true, R"({"Items": {"CoinReward": 5}})"}}) {
    SCOPED_TRACE(std::string(c.content) + " rewards " + c.rewards);
    Start({{"slot_results", OneResult(c.content, c.itemSame, c.signSame, c.rewards)}});
    const SlotResultPtr result = Spin();
    EXPECT_EQ(result->GetJackpotType(), JackpotType::None);
    // The result carries the type None, so the payment is refused and the purse records nothing.
    EXPECT_FALSE(slot.TrySetJackpot(result));
    EXPECT_TRUE(purse.silentAdds.empty());
  }
}

// A jackpot never takes coins: a negative reward is left out, as the built-in results leave out
// every jackpot, with an error line; the other rewards of the document stay.
TEST_F(SlotTest, ANegativeJackpotRewardPaysNothingAndIsNoJackpot) {
  // The negative reward is reported while the document loads, so the capture must come before
  // Start.
  engine::ScopedLogCapture log;
  Start({{"slot_results",
          OneResult("[1, 1, 1]", true, false, R"({"Items": {"CoinReward": -50}, "Signs": {"CoinReward": 40}})")}});
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[SlotManager] the Items jackpot of 'slot_results' pays -50 coins"), 1);
  const SlotResultPtr result = Spin();
  EXPECT_EQ(result->GetJackpotType(), JackpotType::None);
  EXPECT_FALSE(slot.TrySetJackpot(result));
  EXPECT_TRUE(purse.silentAdds.empty());
  ASSERT_NE(slot.SlotResults().JackpotReward().Find(JackpotType::Signs), nullptr);
  EXPECT_EQ(slot.SlotResults().JackpotReward().Find(JackpotType::Signs)->CoinReward(), 40);
}

TEST_F(SlotTest, TrySetJackpotPaysNothingForNoneOrAnUnrewardedType) {
  Start({{"slot_results", OneResult("[1, 1, 1]", true, false, R"({"Items": {"CoinReward": 7}})")}});
  // This result is built by hand and no spin is involved, so the test controls the type directly.
  // A new result has no jackpot type and pays nothing.
  auto result = std::make_shared<SlotResult>();
  EXPECT_FALSE(slot.TrySetJackpot(result));
  result->SetJackpotType(JackpotType::Signs);
  EXPECT_FALSE(slot.TrySetJackpot(result));
  EXPECT_FALSE(slot.TrySetJackpot(nullptr));
  EXPECT_TRUE(purse.silentAdds.empty());
  // The same object now gets the one type that has a reward. The payment of 7 shows that the
  // refusals above came from the type and not from the way the result was built.
  result->SetJackpotType(JackpotType::Items);
  EXPECT_TRUE(slot.TrySetJackpot(result));
  EXPECT_EQ(purse.silentAdds, std::vector<int>({7}));
}

TEST_F(SlotTest, MixedOrDifferentSymbolsAreNeverAJackpot) {
  // Both flags are set on the mixed row, yet two signs and an item can never be three alike. The
  // other row forbids equal signs. Every reward exists here, so a missing entry cannot be the
  // reason for None.
  Start({{"slot_results", R"({"Results": {
      "mixed": {"Content": [0, 0, 1], "Weight": 1, "ItemSame": true, "SignSame": true},
      "apart": {"Content": [0, 0, 0], "Weight": 1, "ItemSame": false, "SignSame": false}},
      "JackpotReward": )" + std::string(kAllRewards) + "}"}});
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    // The two results weigh the same, so the seeds decide which one is drawn, and the seed is
    // printed on failure to repeat the round.
    engine::Random::Shared().Seed(seed);
    EXPECT_EQ(Spin()->GetJackpotType(), JackpotType::None) << "seed " << seed;
  }
}

}  // namespace
}  // namespace game::slots_test
