// The reward screen replaying opened chests: the fly-out into the slots, the tutorial hold, the
// flights onto the board and the coins of pieces that found no position.

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/scene/ParticleEmitter.h"
#include "game/config/ChestsRemoteData.h"
#include "game/economy/CurrencyEventArgs.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/ChestQueueFixture.h"

namespace game::chest_queue {
namespace {

// A piece that found its place: it has a real grid position and its first flag is true. The
// display flies such a piece to the board.
ChestGridPiece OnBoard(int position, PieceRarity rarity = PieceRarity::RARITY_1) {
  return {{position, {"jp_1_1_0_0", rarity}}, true, false};
}
// A piece without a place: position -1 and the first flag false. The display pays coins for it
// instead of flying it to the board.
ChestGridPiece Surplus(PieceRarity rarity) { return {{-1, {"jp_0_0_0_0", rarity}}, false, false}; }

float Distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Drives the reward screen directly with hand-made rewards. The helpers take a slot index and rely
// on piece and slot sharing it: the piece at index 1 flies to the place at index 1.
class ChestRewardsTest : public ChestQueueTest {
 protected:
  // The one chest only gets the queue up; the displays below do not open it. If Start fails an
  // assertion here, GoogleTest skips the test body, so the helpers are not used on a queue that
  // was never built.
  void SetUp() override { Start({{7, 6}}); }

  game::Piece& PieceOf(std::size_t slot) { return *Rewards().Pieces().at(slot); }
  engine::Node* PieceNode(std::size_t slot) { return PieceOf(slot).GetNode(); }
  engine::Node* Slot(std::size_t slot) { return Rewards().GetView().piecesPlaces[slot]; }
  engine::Vec2 PieceAt(std::size_t slot) { return PieceNode(slot)->Transform().WorldPosition(); }
  engine::Vec2 SlotAt(std::size_t slot) { return Slot(slot)->Transform().WorldPosition(); }
  engine::Vec2 StartPoint() { return Rewards().GetView().startPiecesPosition->Transform().WorldPosition(); }
  bool FragmentShown(std::size_t slot) { return PieceOf(slot).GetReferences().puzzleImage->ActiveInHierarchy(); }
  bool Shining(std::size_t slot) { return PieceOf(slot).GetReferences().shineUnderPuzzle->IsPlaying(); }
  float ScaleOf(std::size_t slot) { return PieceNode(slot)->Transform().localScale.x; }
  // Counts each slot's own active flag, so the result does not depend on whether the screen above
  // it is visible.
  std::size_t ShownSlots() {
    std::size_t shown = 0;
    for (engine::Node* slot : Rewards().GetView().piecesPlaces) shown += slot->ActiveSelf() ? 1 : 0;
    return shown;
  }
  // The coin receipts sent so far.
  std::vector<nlohmann::json> Receipts() { return Events("commodity_transaction"); }
  // The time a display takes until the pieces start for the board: fly-out and shine.
  static constexpr std::int64_t kToDeliverMs =
      static_cast<std::int64_t>(ChestRewards::kFlyOutSeconds * 1000) + ChestRewards::kShineMillis + 50;
};

TEST_F(ChestRewardsTest, ThreePiecesFlyOutTogetherThenTwoLandAndOnePaysItsCoinsFromItsSlot) {
  const std::vector<ChestGridPiece> reward = {OnBoard(2), Surplus(PieceRarity::RARITY_3), OnBoard(5)};
  std::vector<engine::Vec2> coinStarts;
  // The handler writes into a local vector, so it has to be removed before the test ends.
  const int coinsId = Currency().OnMoveCurrencyAnimation().AddTyped<OnMoveCurrencyAnimationEventArgs>(
      [&coinStarts](const void*, const OnMoveCurrencyAnimationEventArgs& args) { coinStarts.push_back(args.StartAnimPosition); });
  engine::Task<> display = Rewards().ShowRewards(reward, "basic_chest_6");
  EXPECT_EQ(ShownSlots(), 3u);
  Advance(500);
  for (std::size_t slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(PieceNode(slot)->ActiveSelf());
    // Halfway through, the distance left must lie strictly between nearly nothing and the full way
    // from the chest, which rules out both a jump to the slot and a piece that has not moved.
    const float total = Distance(StartPoint(), SlotAt(slot));
    const float left = Distance(PieceAt(slot), SlotAt(slot));
    EXPECT_GT(left, 1.0f) << "still on the way";
    EXPECT_LT(left, total) << "left the chest";
  }
  // Three rewards fill slots 0 to 2, so index 3 is the first piece without a job.
  EXPECT_EQ(ScaleOf(3), 0.0f) << "an unused piece stays hidden";
  Advance(600);
  for (std::size_t slot = 0; slot < 3; ++slot) {
    EXPECT_LT(Distance(PieceAt(slot), SlotAt(slot)), 0.5f) << slot;
    EXPECT_TRUE(Shining(slot)) << slot;
  }
  EXPECT_TRUE(Board().removed.empty());
  // PaySurplusPieces was not called for this reward, so the display itself has to pay. The balance
  // is read at 1100 ms, before the delivery starts, and must rise by the coins of the RARITY_3
  // piece afterwards.
  const int before = Currency().BasicCurrency();
  // Takes off the 500 and 600 ms already spent, so the clock ends 100 ms after the board flight is
  // due to finish.
  Advance(kToDeliverMs - 1100 + static_cast<std::int64_t>(ChestRewards::kBoardFlightSeconds * 1000) + 100);
  // Position 2 comes from slot 0 and position 5 from slot 2; the surplus piece between them
  // uncovers nothing.
  EXPECT_EQ(Board().removed, (std::vector<int>{2, 5}));
  EXPECT_LT(Distance(PieceAt(0), RecordingBoard::CoverAt(2)), 0.5f);
  EXPECT_LT(Distance(PieceAt(2), RecordingBoard::CoverAt(5)), 0.5f);
  EXPECT_FALSE(FragmentShown(0));
  EXPECT_FALSE(FragmentShown(2));
  EXPECT_LT(ScaleOf(0), 0.1f) << "a landed piece is gone from view";
  EXPECT_LT(Distance(PieceAt(1), SlotAt(1)), 0.5f) << "the surplus piece stays in its slot";
  ASSERT_EQ(coinStarts.size(), 1u);
  EXPECT_LT(Distance(coinStarts[0], SlotAt(1)), 0.5f) << "its coins fly from there";
  Currency().OnMoveCurrencyAnimation().Remove(coinsId);
  EXPECT_EQ(Currency().BasicCurrency(), before + ChestRewards::CoinsForRarity(PieceRarity::RARITY_3));
  const auto receipts = Receipts();
  ASSERT_EQ(receipts.size(), 1u);
  EXPECT_EQ(receipts[0]["quantity"], ChestRewards::CoinsForRarity(PieceRarity::RARITY_3));
  EXPECT_EQ(receipts[0]["reference_id"], "basic_chest_6");
  EXPECT_TRUE(display.IsCompletedSuccessfully());
  Advance(1500);  // the coins leave the slot
  EXPECT_FALSE(FragmentShown(1));
  EXPECT_LT(ScaleOf(1), 0.1f);
}

// The first chest is paid by its display, the second by PaySurplusPieces before its display. Both
// ways must share one count of chests, and the second display must notice that its coins are
// already paid.
TEST_F(ChestRewardsTest, TheFirstTwoChestsCarryTheLaunchCountAndTheirNumberInTheReceipt) {
  Rewards().ShowRewards({Surplus(PieceRarity::RARITY_1)}, "basic_chest_1").Forget();
  Advance(3000);
  Rewards().PaySurplusPieces({Surplus(PieceRarity::RARITY_2), OnBoard(1)}, "basic_chest_2");
  Rewards().ShowRewards({Surplus(PieceRarity::RARITY_2), OnBoard(1)}, "basic_chest_2").Forget();
  Advance(3000);
  const auto receipts = Receipts();
  // Two receipts and not three: the display that follows PaySurplusPieces sends none.
  ASSERT_EQ(receipts.size(), 2u);
  // The boot counted this launch on top of the saved count.
  const std::string launch = std::to_string(Run().Save().gameCount);
  EXPECT_EQ(Run().Save().gameCount, kGameCount + 1);
  // With a saved count of 4 the launch count is 5, so the two ids end in \"5_1\" and \"5_2\".
  EXPECT_EQ(receipts[0]["transaction_id"], receipts[0]["commodity_id"].get<std::string>() + launch + "_1");
  EXPECT_EQ(receipts[1]["transaction_id"], receipts[1]["commodity_id"].get<std::string>() + launch + "_2");
  EXPECT_EQ(Currency().BasicCurrency(), kStartCoins + ChestRewards::CoinsForRarity(PieceRarity::RARITY_1) +
                                            ChestRewards::CoinsForRarity(PieceRarity::RARITY_2));
}

TEST_F(ChestRewardsTest, TheTutorialHoldKeepsThePiecesShiningInTheirSlotsUntilItIsCleared) {
  // The hold has to be set before the display starts, so that it is in force when the shine ends.
  Rewards().SetWaitWithGiveRewardAnimation(true);
  engine::Task<> display = Rewards().ShowRewards({OnBoard(0), OnBoard(4)}, "basic_chest_6");
  // Waits five seconds beyond the normal start of the delivery, so that only the hold can explain
  // pieces still in their slots.
  Advance(kToDeliverMs + 5000);
  EXPECT_FALSE(display.IsCompleted());
  EXPECT_TRUE(Board().removed.empty());
  for (std::size_t slot = 0; slot < 2; ++slot) {
    EXPECT_LT(Distance(PieceAt(slot), SlotAt(slot)), 0.5f) << slot;
    EXPECT_TRUE(Shining(slot)) << slot;
    EXPECT_TRUE(FragmentShown(slot)) << slot;
  }
  Rewards().SetWaitWithGiveRewardAnimation(false);
  // Only the board flight is allowed for, so the pieces must leave promptly once the hold is
  // cleared, without repeating the shine.
  Advance(static_cast<std::int64_t>(ChestRewards::kBoardFlightSeconds * 1000) + 100);
  EXPECT_EQ(Board().removed, (std::vector<int>{0, 4}));
  EXPECT_TRUE(display.IsCompletedSuccessfully());
}

struct RowCase {
  const char* name;
  std::size_t pieces;
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class ChestRewardsRowTest : public ChestRewardsTest, public ::testing::WithParamInterface<RowCase> {};

// The slots are already placed when ShowRewards returns, so no time is advanced. The mean x of the
// shown slots must equal the centre of the row: for three slots that is the middle one, for two
// the point between them.
TEST_P(ChestRewardsRowTest, TheShownSlotsAreCentredInTheRow) {
  std::vector<ChestGridPiece> reward;
  for (std::size_t i = 0; i < GetParam().pieces; ++i) reward.push_back(OnBoard(static_cast<int>(i)));
  Rewards().ShowRewards(reward, "basic_chest_6").Forget();
  ASSERT_EQ(ShownSlots(), GetParam().pieces);
  const float centre = Rewards().GetView().piecesPlacesRoot->Transform().WorldPosition().x;
  float sum = 0.0f;
  for (std::size_t slot = 0; slot < GetParam().pieces; ++slot) sum += SlotAt(slot).x;
  EXPECT_NEAR(sum / static_cast<float>(GetParam().pieces), centre, 0.5f);
  // A single slot has no neighbour to compare with.
  if (GetParam().pieces > 1) {
    EXPECT_LT(SlotAt(0).x, SlotAt(1).x);
  }
}

// The last case takes its size from the chest's own limit, so it follows that constant if it
// changes.
INSTANTIATE_TEST_SUITE_P(Rows, ChestRewardsRowTest,
                         ::testing::Values(RowCase{"One", 1}, RowCase{"Two", 2}, RowCase{"Three", 3},
                                           RowCase{"AsManyAsOneOpeningMayYield",
                                                   static_cast<std::size_t>(game::Chest::kMostPiecesPerOpening)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChestRewardsTest, TheOpeningStartIsAnnouncedAndTheNextDisplayPreparesTheSlotsAgain) {
  int announced = 0;
  // The event is static and the handler refers to a local counter, so it must be removed at the
  // end or later tests would call into a variable that no longer exists.
  const int id = ChestRewards::OnOpeningChestStart.Add([&announced] { ++announced; });
  const std::vector<game::Piece*> pieces = Rewards().Pieces();
  ASSERT_EQ(pieces.size(), Rewards().GetView().piecesPlaces.size()) << "one flying piece per slot";
  Rewards().ShowRewards({OnBoard(0), OnBoard(1), OnBoard(2)}, "basic_chest_6").Forget();
  EXPECT_EQ(announced, 1);
  Advance(3000);
  Rewards().ShowRewards({OnBoard(3)}, "basic_chest_1").Forget();
  EXPECT_EQ(announced, 2);
  // The second reward has one piece after a first with three, so slots 1 and 2 must be switched
  // off again.
  EXPECT_EQ(ShownSlots(), 1u);
  EXPECT_EQ(ScaleOf(1), 0.0f) << "the unused pieces stay hidden";
  EXPECT_EQ(Rewards().Pieces(), pieces) << "the same pieces serve every chest";
  ChestRewards::OnOpeningChestStart.Remove(id);
}

// A chest never yields more pieces than the row has slots; should a display get more anyway, every
// piece still uncovers its board position, and the coins of one without a position come out of
// the chest (not out of a corner of the screen).
TEST_F(ChestRewardsTest, PiecesBeyondTheSlotsStillUncoverTheBoardAndPayFromTheChest) {
  const std::size_t slots = Rewards().GetView().piecesPlaces.size();
  ASSERT_EQ(slots, static_cast<std::size_t>(game::Chest::kMostPiecesPerOpening));
  std::vector<ChestGridPiece> reward;
  // With five slots this makes six board pieces for positions 0 to 5, and the surplus piece added
  // next is the seventh. Both the sixth and the seventh therefore have no slot.
  for (std::size_t i = 0; i < slots + 1; ++i) reward.push_back(OnBoard(static_cast<int>(i)));
  reward.push_back(Surplus(PieceRarity::RARITY_2));
  std::vector<engine::Vec2> coinStarts;
  const int coinsId = Currency().OnMoveCurrencyAnimation().AddTyped<OnMoveCurrencyAnimationEventArgs>(
      [&coinStarts](const void*, const OnMoveCurrencyAnimationEventArgs& args) { coinStarts.push_back(args.StartAnimPosition); });
  engine::Task<> display = Rewards().ShowRewards(reward, "basic_chest_6");
  EXPECT_EQ(ShownSlots(), slots);
  Advance(kToDeliverMs + static_cast<std::int64_t>(ChestRewards::kBoardFlightSeconds * 1000) + 100);
  Currency().OnMoveCurrencyAnimation().Remove(coinsId);
  EXPECT_TRUE(display.IsCompletedSuccessfully());
  std::vector<int> removed = Board().removed;
  // Sorted because the test asks only that each position is uncovered once, not in which order
  // pieces with and without a slot arrive.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  ASSERT_EQ(coinStarts.size(), 1u);
  // Without a slot there is no place in the row to pay from, so the coins must start at the point
  // where the pieces leave the chest.
  EXPECT_LT(Distance(coinStarts[0], StartPoint()), 0.5f);
}

}  // namespace
}  // namespace game::chest_queue
