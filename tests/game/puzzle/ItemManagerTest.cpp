// Chest opening: refused items and unknown chests change nothing; pieces are drawn by weight, kept
// apart, placed off the board when no free position is left, and the chest that finishes a part
// marks that piece and every later one as the last.
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/config/ChestsRemoteData.h"
#include "game/puzzle/ChestTestDoubles.h"
#include "game/puzzle/PuzzleFixture.h"

namespace game {
namespace {

using R = PieceRarity;
using testing::FakeItemState;

class ItemManagerTest : public ::testing::Test, protected testing::PuzzleFixture {
 protected:
  void SetChests(const std::string& chests) { service.SetServerValue("chests_odds", R"({"chests": {)" + chests + "}}"); }
  std::vector<int> Revealed() const { return jigsaw.CurrentPartState()->RevealedPositions(); }
};

TEST_F(ItemManagerTest, AnItemThatIsNotAChestOpensToNothing) {
  catalogue.AddPicture("taurus", {{R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_1}});
  StartPuzzle();
  engine::ScopedLogCapture log;
  auto coins = std::make_shared<FakeItemState>(StorageItemType::Coins, "chest_BC1");
  EXPECT_TRUE(items.OpenChest(coins).empty());
  EXPECT_TRUE(items.OpenChest(nullptr).empty());
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "ItemManager try to open not chest item"), 2);
  EXPECT_TRUE(storage.removed.empty());
  EXPECT_TRUE(Revealed().empty());
}

TEST_F(ItemManagerTest, AChestLevelTheDocumentLacksCannotBeOpenedAndChangesNothing) {
  catalogue.AddPicture("taurus", {{R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_1}});
  StartPuzzle();
  engine::ScopedLogCapture log;
  EXPECT_TRUE(items.OpenChest(FakeItemState::Chest("chest_XX9")).empty());
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "chest_XX9"), 1);
  EXPECT_TRUE(storage.removed.empty());
  EXPECT_TRUE(Revealed().empty());
  EXPECT_EQ(save.saves, 0);
}

TEST_F(ItemManagerTest, TheChestThatFinishesAPartMarksThatPieceAndEveryLaterOneAsLast) {
  SetChests(R"("chest_BC7": {"piecesAmount": 4, "JPpieceRarities": {"RARITY_1": 1}})");
  catalogue.AddPicture("taurus", {{R::RARITY_1, R::RARITY_2, R::RARITY_1, R::RARITY_1},
                                  {R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_1}});
  StartPuzzle();
  jigsaw.TryRevealPuzzleAtPosition(1);
  jigsaw.TryRevealPuzzleAtPosition(0);
  IPicturePartState* first = jigsaw.CurrentPartState();

  auto chest = FakeItemState::Chest("chest_BC7");
  const std::vector<ChestGridPiece> pieces = items.OpenChest(chest);

  ASSERT_EQ(pieces.size(), 4u);
  // Positions 2 and 3 are the two R1 left; the other two pieces find none on the part current at
  // the opening, although the next part (now current) has R1 positions.
  std::vector<int> positions;
  for (const auto& piece : pieces) positions.push_back(piece.gridPiece.gridPosition);
  EXPECT_TRUE(positions == (std::vector<int>{2, 3, -1, -1}) || positions == (std::vector<int>{3, 2, -1, -1}));
  EXPECT_EQ(pieces[0].isOnGrid, true);
  EXPECT_EQ(pieces[1].isOnGrid, true);
  EXPECT_EQ(pieces[2].isOnGrid, false);
  EXPECT_EQ(pieces[3].isOnGrid, false);
  EXPECT_FALSE(pieces[0].isLastPiece);
  EXPECT_TRUE(pieces[1].isLastPiece);
  EXPECT_TRUE(pieces[2].isLastPiece);
  EXPECT_TRUE(pieces[3].isLastPiece);
  // The part was finished, paid and the collection moved on, all before OpenChest returned.
  EXPECT_TRUE(first->IsRevealed());
  EXPECT_EQ(currency.silentAdds, std::vector<int>{250});
  EXPECT_EQ(collection.CurrentPart(), collection.PicturesStates()[0]->Parts()[1]);
  EXPECT_TRUE(collection.CurrentPart()->RevealedPositions().empty());
  ASSERT_EQ(storage.removed.size(), 1u);
  EXPECT_EQ(storage.removed[0], chest);
}

TEST_F(ItemManagerTest, TwoFreeRarityTwoPositionsTakeTwoOfThreeRarityTwoPieces) {
  SetChests(R"("chest_BC4": {"piecesAmount": 3, "jpPieceRarities": {"RARITY_2": 5}})");
  catalogue.AddPicture("taurus", {{R::RARITY_2, R::RARITY_1, R::RARITY_2, R::RARITY_1}});
  StartPuzzle();
  const std::vector<ChestGridPiece> pieces = items.OpenChest(FakeItemState::Chest("chest_BC4"));
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_TRUE(pieces[0].isOnGrid);
  EXPECT_TRUE(pieces[1].isOnGrid);
  EXPECT_NE(pieces[0].gridPiece.gridPosition, pieces[1].gridPiece.gridPosition);
  EXPECT_FALSE(pieces[2].isOnGrid);
  EXPECT_EQ(pieces[2].gridPiece.gridPosition, -1);
  EXPECT_EQ(pieces[2].gridPiece.piece.Rarity(), R::RARITY_2);
  for (const auto& piece : pieces) EXPECT_FALSE(piece.isLastPiece);
  std::vector<int> revealed = Revealed();
  std::sort(revealed.begin(), revealed.end());
  EXPECT_EQ(revealed, (std::vector<int>{0, 2}));
}

TEST_F(ItemManagerTest, AChestWhoseRaritiesAreAllRevealedStillLeavesTheGrid) {
  SetChests(R"("chest_BC1": {"piecesAmount": 1, "jpPieceRarities": {"RARITY_2": 1}})");
  catalogue.AddPicture("taurus", {{R::RARITY_2, R::RARITY_1, R::RARITY_1, R::RARITY_1}});
  StartPuzzle();
  jigsaw.TryRevealPuzzleAtPosition(0);
  const std::vector<ChestGridPiece> pieces = items.OpenChest(FakeItemState::Chest("chest_BC1"));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_FALSE(pieces[0].isOnGrid);
  EXPECT_EQ(pieces[0].gridPiece.gridPosition, -1);
  EXPECT_EQ(storage.removed.size(), 1u);
  EXPECT_EQ(Revealed(), std::vector<int>{0});
}

// Draw frequencies over many seeded openings: weights in document order, a weight of 0 never drawn.
TEST_F(ItemManagerTest, RaritiesAreDrawnInProportionToTheirWeights) {
  SetChests(R"("chest_ZC3": {"piecesAmount": 2, "jpPieceRarities": {"RARITY_1": 2, "RARITY_4": 0, "RARITY_2": 3, "RARITY_3": 2}})");
  catalogue.AddPicture("taurus", {{R::RARITY_5, R::RARITY_5, R::RARITY_5, R::RARITY_5}});
  StartPuzzle();
  const Chest* chest = config.Chests().Chests().Find("chest_ZC3");
  ASSERT_NE(chest, nullptr);
  engine::Random::Shared().Seed(7);
  std::map<R, int> counts;
  constexpr int kDraws = 7000;
  for (int i = 0; i < kDraws; ++i) ++counts[ItemManager::RandomRarity(*chest)];
  EXPECT_EQ(counts.count(R::RARITY_4), 0u);
  EXPECT_EQ(counts.count(R::RARITY_5), 0u);
  EXPECT_NEAR(counts[R::RARITY_1], 2000, 150);
  EXPECT_NEAR(counts[R::RARITY_2], 3000, 150);
  EXPECT_NEAR(counts[R::RARITY_3], 2000, 150);
}

struct BadChestCase {
  std::string name;
  std::string chestId;
  int piecesAmount;
  std::string rarities;
  std::size_t expectedPieces;  // 0: the chest cannot be opened and stays on the grid
  std::string expectedLog;     // the one error line; empty: no error at all
};

void PrintTo(const BadChestCase& c, std::ostream* os) { *os << c.name; }

class ItemManagerBadChestTest : public ItemManagerTest, public ::testing::WithParamInterface<BadChestCase> {};

// An entry the opening cannot use (odds summing to 0 or less, fewer than one piece, more pieces
// than the largest board of the collection holds) gives way to the built-in chest of its id. The
// current part has 9 positions, the next one 16.
TEST_P(ItemManagerBadChestTest, UnusableEntriesFallBackToTheBuiltInChest) {
  const BadChestCase& c = GetParam();
  SetChests("\"" + c.chestId + R"(": {"piecesAmount": )" + std::to_string(c.piecesAmount) +
            R"(, "jpPieceRarities": )" + c.rarities + "}");
  catalogue.AddPicture("taurus", {testing::TestCatalogue::Board(9, R::RARITY_2), testing::TestCatalogue::Board(16, R::RARITY_2)});
  StartPuzzle();
  engine::ScopedLogCapture log;
  const std::vector<ChestGridPiece> pieces = items.OpenChest(FakeItemState::Chest(c.chestId));
  EXPECT_EQ(pieces.size(), c.expectedPieces);
  if (c.expectedLog.empty()) {
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
  } else {
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "[ItemManager] "), 1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, c.chestId), 1);
    EXPECT_EQ(log->Count(engine::LogLevel::Error, c.expectedLog), 1);
  }
  EXPECT_EQ(storage.removed.size(), c.expectedPieces > 0 ? 1u : 0u);
  if (c.expectedPieces == 0) {
    EXPECT_TRUE(Revealed().empty());
    EXPECT_EQ(save.saves, 0);
  }
}

constexpr const char* kRarityTwo = R"({"RARITY_2": 1})";

// The built-in chest stands in as it is even where the boards hold fewer pieces than it yields:
// a refused entry never leaves the chest impossible to open.
TEST_F(ItemManagerTest, TheBuiltInChestStandsInAlsoForBoardsSmallerThanIt) {
  SetChests(R"("chest_ZC1": {"piecesAmount": 40, "jpPieceRarities": {"RARITY_1": 1}})");
  catalogue.AddPicture("taurus", {{R::RARITY_1}});
  StartPuzzle();
  engine::ScopedLogCapture log;
  const std::vector<ChestGridPiece> pieces = items.OpenChest(FakeItemState::Chest("chest_ZC1"));
  ASSERT_EQ(pieces.size(), 2u);  // the built-in chest_ZC1
  EXPECT_TRUE(pieces[0].isOnGrid);
  EXPECT_FALSE(pieces[1].isOnGrid);
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "The pieces amount 40 of chest_ZC1 is not from 1 to 1"), 1);
  EXPECT_EQ(storage.removed.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ItemManagerBadChestTest,
    ::testing::Values(
        // The built-in chest_BC5 yields two pieces.
        BadChestCase{"ZeroWeights", "chest_BC5", 3, R"({"RARITY_1": 0, "RARITY_2": 0})", 2u, "the built-in odds are used"},
        BadChestCase{"NegativeSum", "chest_BC5", 3, R"({"RARITY_1": -4, "RARITY_2": 1})", 2u, "the built-in odds are used"},
        BadChestCase{"EmptyMap", "chest_BC5", 3, R"({})", 2u, "the built-in odds are used"},
        BadChestCase{"NoPieces", "chest_BC5", 0, kRarityTwo, 2u,
                     "The pieces amount 0 of chest_BC5 is not from 1 to 5 (the reward screen shows 5 pieces, the "
                     "largest board holds 16)"},
        BadChestCase{"NegativePieces", "chest_BC5", -3, kRarityTwo, 2u, "the built-in chest is used"},
        BadChestCase{"MorePiecesThanTheLargestBoard", "chest_BC5", 17, kRarityTwo, 2u, "the built-in chest is used"},
        BadChestCase{"ABillionPieces", "chest_BC5", 1000000000, kRarityTwo, 2u, "the built-in chest is used"},
        // The reward screen shows five pieces: a chest of more would leave some unseen.
        BadChestCase{"MorePiecesThanTheRewardScreenShows", "chest_BC5", 6, kRarityTwo, 2u, "the built-in chest is used"},
        BadChestCase{"AsManyPiecesAsTheLargestBoard", "chest_BC5", 16, kRarityTwo, 2u, "the built-in chest is used"},
        BadChestCase{"AsManyPiecesAsTheRewardScreenShows", "chest_BC5", 5, kRarityTwo, 5u, ""},
        // No built-in chest of that id: odds summing to nothing give RARITY_1 pieces, as many as
        // the document says; a pieces amount out of range leaves the chest closed.
        BadChestCase{"NoBuiltInOdds", "chest_custom", 3, R"({"RARITY_2": 0})", 3u, "every piece is RARITY_1"},
        BadChestCase{"NoPiecesAndNoBuiltInChest", "chest_custom", 0, kRarityTwo, 0u, "it cannot be opened"},
        BadChestCase{"TooManyPiecesAndNoBuiltInChest", "chest_custom", 6, R"({"RARITY_2": 0})", 0u,
                     "it cannot be opened"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
