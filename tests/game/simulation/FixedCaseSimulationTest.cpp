// Simulated players on a tiny content where every part is one RARITY_1 position and every spin
// brings one level-1 picture chest ("chest_ZC1": two RARITY_1 pieces). Worked out by hand, each
// part then takes: one spin (4 s), one chest (6 s) whose first piece completes the part and whose
// second finds no position and pays 5 coins. Refills are off (MaxCoinsFromEnergy 0).
#include <gtest/gtest.h>

#include "game/simulation/PlayerSimulation.h"
#include "game/simulation/TinyContent.h"

namespace game::simulation {
namespace {

using testing::TinyDocuments;
using testing::WriteTinyCatalogue;

constexpr const char* kAdsDocument =
    R"({"BannerPlacement": "b", "InterstitialPlacement": "i", "RewardPlacement": "r", "RewardAdCap": 1})";

std::string Basic(int startCurrency, int partReward) {
  return R"({"StartCurrency": )" + std::to_string(startCurrency) +
         R"(, "SpinCost": 10, "RewardAdCurrencyValue": 10, "RewardAfterFinishPart": )" + std::to_string(partReward) +
         R"(, "NextRefillTimeInSeconds": 70, "MaxCoinsFromEnergy": 0, "RefillCoinReward": 1})";
}

int Earned(const PartFigures& part, CoinSource source) { return part.coinsEarned[static_cast<int>(source)]; }

class FixedCaseSimulationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteTinyCatalogue(content.Path());
    setup.contentFolder = content.Path();
    setup.seed = 99;
  }
  PlayerRecord Simulate(int playerIndex = 0) {
    std::string error;
    auto record = SimulatePlayer(setup, playerIndex, error);
    EXPECT_TRUE(record.has_value()) << error;
    return record.value_or(PlayerRecord{});
  }

  testing_support::TempDir content;
  SimulationSetup setup;
};

TEST_F(FixedCaseSimulationTest, EveryPartTakesOneSpinAndOneChestWhoseSecondPieceTurnsIntoCoins) {
  setup.documents = TinyDocuments(Basic(30, 100));
  for (int player : {0, 1, 2}) {
    SCOPED_TRACE(player);
    const PlayerRecord record = Simulate(player);
    EXPECT_EQ(record.playerIndex, player);
    EXPECT_EQ(record.end, RunEnd::Finished);
    EXPECT_EQ(record.totalSpins, 3);
    EXPECT_DOUBLE_EQ(record.totalSeconds, 30.0);
    ASSERT_EQ(record.parts.size(), 3u);
    const char* pictures[] = {"taurus", "gemini", "cancer"};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const PartFigures& part = record.parts[i];
      EXPECT_EQ(part.pictureId, pictures[i]);
      EXPECT_EQ(part.partNumber, 1);
      EXPECT_TRUE(part.completed);
      EXPECT_EQ(part.spins, 1);
      EXPECT_EQ(part.coinsSpentOnSpins, 10);
      EXPECT_EQ(part.chestsOpened, 1);
      EXPECT_EQ(part.piecesToCoins, 1);
      EXPECT_EQ(Earned(part, CoinSource::SurplusPieces), 5);
      EXPECT_EQ(Earned(part, CoinSource::PartRewards), 100);
      EXPECT_EQ(Earned(part, CoinSource::CoinItems), 0);
      EXPECT_EQ(Earned(part, CoinSource::Refill), 0);
      EXPECT_EQ(Earned(part, CoinSource::RewardedAds), 0);
      EXPECT_EQ(part.rewardedAds, 0);
      EXPECT_DOUBLE_EQ(part.playSeconds, 10.0);
      EXPECT_DOUBLE_EQ(part.refillWaitSeconds, 0.0);
    }
  }
}

TEST_F(FixedCaseSimulationTest, APlayerWithoutCoinsAdvertOrRefillStallsOnTheNextPart) {
  // 10 coins: one spin, then 5 coins from the spare piece and no part reward.
  setup.documents = TinyDocuments(Basic(10, 0));
  const PlayerRecord record = Simulate();
  EXPECT_EQ(record.end, RunEnd::CoinStall);
  EXPECT_EQ(record.totalSpins, 1);
  EXPECT_DOUBLE_EQ(record.totalSeconds, 10.0);
  ASSERT_EQ(record.parts.size(), 2u);
  EXPECT_TRUE(record.parts[0].completed);
  EXPECT_EQ(Earned(record.parts[0], CoinSource::SurplusPieces), 5);
  EXPECT_EQ(record.parts[1].pictureId, "gemini");
  EXPECT_FALSE(record.parts[1].completed);
  EXPECT_EQ(record.parts[1].spins, 0);
}

TEST_F(FixedCaseSimulationTest, RewardedAdvertsPayForSpinsUntilTheDailyCap) {
  // No coins at the start: one advert (10 coins) pays the first spin; the cap of one leaves the
  // player with the 5 coins of the spare piece on the second picture.
  setup.documents = TinyDocuments(Basic(0, 0), kAdsDocument);
  const PlayerRecord record = Simulate();
  EXPECT_EQ(record.end, RunEnd::CoinStall);
  ASSERT_EQ(record.parts.size(), 2u);
  const PartFigures& first = record.parts[0];
  EXPECT_TRUE(first.completed);
  EXPECT_EQ(first.rewardedAds, 1);
  EXPECT_EQ(Earned(first, CoinSource::RewardedAds), 10);
  EXPECT_EQ(first.spins, 1);
  EXPECT_DOUBLE_EQ(first.playSeconds, 40.0);  // advert 30 s, spin 4 s, chest 6 s
  EXPECT_EQ(record.parts[1].rewardedAds, 0);
}

TEST_F(FixedCaseSimulationTest, ARefillPaysTheWaitForTheNextSpin) {
  // Refills of 5 coins every 70 s below 20 coins. The first spin (t = 0) takes the balance to 0
  // and starts the refill (due at 70 s); the spare piece brings 5 coins (t = 10 s). The second
  // part waits for the refill at 70 s (10 coins: one spin, then 5 again at 80 s), the third for
  // the next one at 140 s; the run ends at 150 s.
  setup.documents = TinyDocuments(R"({"StartCurrency": 10, "SpinCost": 10, "RewardAfterFinishPart": 0,
      "NextRefillTimeInSeconds": 70, "MaxCoinsFromEnergy": 20, "RefillCoinReward": 5})");
  const PlayerRecord record = Simulate();
  EXPECT_EQ(record.end, RunEnd::Finished);
  EXPECT_DOUBLE_EQ(record.totalSeconds, 150.0);
  ASSERT_EQ(record.parts.size(), 3u);
  const double waits[] = {0.0, 60.0, 60.0};
  const int refills[] = {0, 5, 5};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(record.parts[i].refillWaitSeconds, waits[i]);
    EXPECT_DOUBLE_EQ(record.parts[i].playSeconds, 10.0 + waits[i]);
    EXPECT_EQ(Earned(record.parts[i], CoinSource::Refill), refills[i]);
    EXPECT_EQ(record.parts[i].spins, 1);
  }
}

}  // namespace
}  // namespace game::simulation
