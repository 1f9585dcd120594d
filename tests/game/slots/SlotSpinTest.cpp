// Paying for a spin, refusing one, the start event and the forced result.
#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "game/slots/SpinRefusalPopup.h"
#include "game/slots/SlotFixture.h"

namespace game::slots_test {
namespace {

// The balance and free cells are the input, and the remaining fields are the expected outcome.
struct RefusalCase {
  const char* name;
  int balance;
  int freeCells;
  bool spins;
  int balanceAfter;
  std::vector<std::string> popups;  // what the spin screen shows for the outcome
};

// Lets the test library print the case by its name when it fails.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SpinRefusalTest : public SlotTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SpinRefusalTest, RefusesWithoutCoinsOrSpaceAndTakesNothing) {
  const RefusalCase& c = GetParam();
  storage.freeCells = c.freeCells;
  Start();
  purse.balance = c.balance;
  int starts = 0;
  slot.OnSpinStart().Add([&starts](const void*, const EventArgs&) { ++starts; });

  SlotResultPtr result = std::make_shared<SlotResult>();  // a stale value must not survive a refusal
  // The refused cases must leave the result null, the balance as it was and the start event
  // unraised. The accepted one changes all three.
  EXPECT_EQ(slot.TrySpin(result), c.spins);
  EXPECT_EQ(purse.balance, c.balanceAfter);
  EXPECT_EQ(starts, c.spins ? 1 : 0);
  EXPECT_EQ(result != nullptr, c.spins);

  // Asked only after a refusal, because the reason is worked out from the present state. The
  // exact-cost case has 10 - 10 = 0 coins left by now and would be reported as short of coins.
  if (!c.spins) ShowSpinRefusalPopup(slot, popups);
  EXPECT_EQ(popups.shown, c.popups);
}

// The third row lacks both coins and space and expects the coin popup alone, which fixes the order
// of the two checks. The last row sits on both limits, 10 coins and one cell, and must still spin.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinRefusalTest,
    ::testing::Values(RefusalCase{"FiveCoinsCostTen", 5, 25, false, 5, {"reward_ad"}},
                      RefusalCase{"FullGridWithCoins", 10, 0, false, 10, {"no_grid_space"}},
                      RefusalCase{"NoCoinsAndFullGrid", 0, 0, false, 0, {"reward_ad"}},
                      RefusalCase{"ExactCostOneFreeCell", 10, 1, true, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotTest, RefusalReasonFollowsCoinsFirstThenSpace) {
  Start();
  purse.balance = 10;
  EXPECT_EQ(SpinRefusalReason(slot), SpinRefusal::None);
  EXPECT_EQ(ShowSpinRefusalPopup(slot, popups), SpinRefusal::None);
  EXPECT_TRUE(popups.shown.empty());
  storage.freeCells = 0;
  EXPECT_EQ(SpinRefusalReason(slot), SpinRefusal::NoGridSpace);
  // The grid is still full here. The reason changes from space to coins, which shows that coins
  // are checked first.
  purse.balance = 9;
  EXPECT_EQ(SpinRefusalReason(slot), SpinRefusal::NoCoins);
}

TEST_F(SlotTest, SpinStartIsRaisedAfterPaymentAndBeforeAnyDraw) {
  Start();
  constexpr std::uint64_t kSeed = 77;
  engine::Random::Shared().Seed(kSeed);
  // Neither start value can match what is expected, so a handler that never ran fails the test.
  int balanceAtStart = -1;
  int nextDrawAtStart = -1;
  slot.OnSpinStart().Add([&](const void* sender, const EventArgs&) {
    EXPECT_EQ(sender, &slot);
    // The handler runs inside the spin and already sees 100 - 10 = 90.
    balanceAtStart = purse.balance;
    // Draws from a copy, so that looking ahead does not move the shared generator the spin is
    // about to use.
    engine::Random peek = engine::Random::Shared();
    nextDrawAtStart = peek.Range(0, 1 << 30);
  });
  Spin();
  // A fresh generator with the same seed gives the same first number only if nothing was drawn
  // before the event.
  engine::Random reference(kSeed);
  EXPECT_EQ(balanceAtStart, 90);
  EXPECT_EQ(nextDrawAtStart, reference.Range(0, 1 << 30));
}

TEST_F(SlotTest, ForcedResultIsReturnedOnceUnshuffledWithoutJackpot) {
  // Any spin drawn from this document is an Items jackpot, so its absence below shows that the
  // forced spin bypassed the draw.
  Start({{"slot_results", OneResult("[1, 1, 1]", true, false, R"({"Items": {"CoinReward": 500}})")}});
  auto sign = std::make_shared<SlotSignItem>(Picture(0).PictureSign());
  auto item = std::make_shared<SlotStorageItem>(data->StorageData().BasicStorageItems().front(), 1);
  const std::vector<SlotItemPtr> forced = {sign, sign, item};
  slot.ForceNextSpinResult(forced);
  int starts = 0;
  slot.OnSpinStart().Add([&starts](const void*, const EventArgs&) { ++starts; });

  const SlotResultPtr first = Spin();
  EXPECT_EQ(first->Result(), forced);  // the very symbols, in order
  EXPECT_EQ(first->GetJackpotType(), JackpotType::None);
  // False although the current picture's sign is on two reels, because a forced result is not
  // evaluated.
  EXPECT_FALSE(first->IsCurrentPictureSign());
  EXPECT_FALSE(slot.TrySetJackpot(first));
  // Forcing the symbols does not make the spin free.
  EXPECT_EQ(purse.spends, std::vector<int>({10}));
  EXPECT_EQ(starts, 1);

  const SlotResultPtr second = Spin();
  EXPECT_EQ(StorageItemCount(second), 3);  // drawn from the document again
  EXPECT_EQ(second->GetJackpotType(), JackpotType::Items);
}

TEST_F(SlotTest, RefusedSpinLeavesForcedResultPending) {
  // The document yields signs only, so an item in the result can come from nowhere but the forced
  // list.
  Start({{"slot_results", OneResult("[0, 0, 0]", false, true)}});
  auto item = std::make_shared<SlotStorageItem>(data->StorageData().BasicStorageItems().front(), 2);
  slot.ForceNextSpinResult({item});

  // Each refusal is tried in turn, first 3 coins against a cost of 10, then 100 coins with no free
  // cell. Neither may use up the forced result.
  purse.balance = 3;
  SlotResultPtr refused;
  EXPECT_FALSE(slot.TrySpin(refused));
  storage.freeCells = 0;
  purse.balance = 100;
  EXPECT_FALSE(slot.TrySpin(refused));
  storage.freeCells = 4;

  const SlotResultPtr forced = Spin();
  // The forced list sets the length too: one symbol, although the document's pattern has three.
  ASSERT_EQ(forced->Result().size(), 1u);
  EXPECT_EQ(forced->Result()[0], item);
}

TEST_F(SlotTest, SpinCostComesFromTheBasicDocument) {
  Start({{"basic", R"({"SpinCost": 25})"}});
  EXPECT_EQ(slot.SpinCost(), 25);
  // Checks both sides of the limit: 24 coins are too few for a cost of 25, and exactly 25 are
  // enough and leave 0.
  purse.balance = 24;
  EXPECT_FALSE(slot.HasCurrencyForSpin());
  purse.balance = 25;
  EXPECT_TRUE(slot.HasCurrencyForSpin());
  SlotResultPtr result;
  EXPECT_TRUE(slot.TrySpin(result));
  EXPECT_EQ(purse.balance, 0);
}

}  // namespace
}  // namespace game::slots_test
