// A part's state: completion on the last position (before the reveal's save), the record it
// wraps, and the rarity queries over the positions still to reveal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/pictures/CollectionTestDoubles.h"
#include "game/pictures/PictureEvents.h"
#include "game/pictures/PicturePartState.h"

namespace game {
namespace {

using R = PieceRarity;

// The result points into the catalogue's data, so the catalogue has to outlive any part state
// built on it. Call this once per catalogue: front() would return the first picture again after a
// second call.
const IPicturePartData* PartOf(testing::TestCatalogue& catalogue, const testing::TestCatalogue::Board& board) {
  catalogue.AddPicture("p", {board});
  catalogue.Finish();
  return catalogue.PicturesData().front()->Parts().front();
}

// Sixteen entries make a 4 × 4 board, so position 15 is the last one and the fifteen reveals
// before it must not complete the part.
TEST(PicturePartStateTest, TheLastOfSixteenPositionsCompletesThePartOnceBeforeItsSave) {
  testing::TestCatalogue catalogue;
  const IPicturePartData* data = PartOf(catalogue, testing::TestCatalogue::Board(16, R::RARITY_1));
  PicturePartState part(data, PicturePartSave{true, false, {}});
  std::vector<std::string> events;
  const IPicturePartData* revealedData = nullptr;
  part.OnRevealed().AddTyped<OnPartRevealedEventArgs>([&](const void* sender, const OnPartRevealedEventArgs& args) {
    EXPECT_EQ(sender, static_cast<const IPicturePartState*>(&part));
    revealedData = args.Data;
    events.push_back("revealed");
  });
  part.OnSave().Add([&](const void*, const EventArgs&) { events.push_back("save"); });

  // Each of these reveals asks for exactly one save and raises no completion.
  for (int position = 0; position < 15; ++position) part.RevealPiece(position);
  EXPECT_EQ(events, std::vector<std::string>(15, "save"));
  EXPECT_FALSE(part.IsRevealed());

  events.clear();
  part.RevealPiece(15);
  // Completion goes first so that whatever its listeners change is already in place when the save
  // is requested.
  EXPECT_EQ(events, (std::vector<std::string>{"revealed", "save"}));
  EXPECT_EQ(revealedData, data);
  EXPECT_TRUE(part.IsRevealed());
  EXPECT_TRUE(part.IsUnlock());
}

TEST(PicturePartStateTest, LoadsFromItsRecordAndWritesTheLiveStateBack) {
  testing::TestCatalogue catalogue;
  const IPicturePartData* data = PartOf(catalogue, {R::RARITY_1, R::RARITY_2, R::RARITY_1, R::RARITY_3});
  // The positions are deliberately out of order: they must come back as saved, not sorted.
  PicturePartState part(data, PicturePartSave{false, false, {2, 0}});
  EXPECT_FALSE(part.IsUnlock());
  EXPECT_EQ(part.RevealedPositions(), (std::vector<int>{2, 0}));

  int saves = 0;
  part.OnSave().Add([&](const void*, const EventArgs&) { ++saves; });
  part.SetUnlocked();
  part.RevealPiece(3);
  // One request comes from the unlock and one from the reveal.
  EXPECT_EQ(saves, 2);
  // New positions are appended to the loaded ones, so {2, 0} becomes {2, 0, 3}.
  EXPECT_EQ(part.Save(), (PicturePartSave{true, false, {2, 0, 3}}));
  part.RevealPiece(1);
  // The fourth distinct position fills the board, which turns the record's revealed flag on
  // without a separate call.
  EXPECT_EQ(part.Save(), (PicturePartSave{true, true, {2, 0, 3, 1}}));
}

// The expected answers cover only the board entries whose index is not in revealed. When none is
// left, lowest and highest come back crossed, RARITY_5 and RARITY_1, and the list is empty.
struct RarityCase {
  std::string name;
  testing::TestCatalogue::Board board;
  std::vector<int> revealed;
  R lowest;
  R highest;
  std::vector<R> all;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const RarityCase& c, std::ostream* os) { *os << c.name; }

class PartRarityQueryTest : public ::testing::TestWithParam<RarityCase> {};

// In FreeThreeOneThree position 0 is revealed, which leaves R3, R1, R3: lowest R1, highest R3, and
// a list of R3, R1 with the repeat dropped.
TEST_P(PartRarityQueryTest, AnswersOverTheUnrevealedEntries) {
  const RarityCase& c = GetParam();
  testing::TestCatalogue catalogue;
  PicturePartState part(PartOf(catalogue, c.board), PicturePartSave{true, false, c.revealed});
  EXPECT_EQ(part.GetLowestRarityToReveal(), c.lowest);
  EXPECT_EQ(part.GetHighestRarityToReveal(), c.highest);
  EXPECT_EQ(part.GetAllRarityToReveal(), c.all);
}

// The lambda at the end names each test after its case, so the names must be unique and hold only
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Boards, PartRarityQueryTest,
    ::testing::Values(
        // Free entries R3, R1, R3 in ascending position: first appearance order, not rarity order.
        RarityCase{"FreeThreeOneThree", {R::RARITY_5, R::RARITY_3, R::RARITY_1, R::RARITY_3}, {0},
                   R::RARITY_1, R::RARITY_3, {R::RARITY_3, R::RARITY_1}},
        RarityCase{"RevealedRarestIsIgnored", {R::RARITY_2, R::RARITY_4, R::RARITY_2, R::RARITY_5}, {3, 1},
                   R::RARITY_2, R::RARITY_2, {R::RARITY_2}},
        RarityCase{"OnlyRarestLeft", {R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_5}, {0, 1, 2},
                   R::RARITY_5, R::RARITY_5, {R::RARITY_5}},
        RarityCase{"NothingLeft", {R::RARITY_3, R::RARITY_3, R::RARITY_3, R::RARITY_3}, {0, 1, 2, 3},
                   R::RARITY_5, R::RARITY_1, {}}),
    [](const auto& info) { return info.param.name; });

// The answers follow each reveal: the same part asked before and after every piece agrees with a
// fresh part loaded with the positions revealed so far.
TEST(PicturePartStateTest, TheRarityQueriesFollowEveryReveal) {
  testing::TestCatalogue catalogue;
  const testing::TestCatalogue::Board board = {R::RARITY_1, R::RARITY_4, R::RARITY_2, R::RARITY_1,
                                               R::RARITY_5, R::RARITY_2, R::RARITY_3, R::RARITY_1};
  const IPicturePartData* data = PartOf(catalogue, board);
  PicturePartState part(data, PicturePartSave{true, false, {}});
  std::vector<int> revealed;
  // The order makes the answers move: position 4 takes the only R5, so the highest falls to R4.
  // The lowest stays R1 through 0 and 3 and rises to R2 only after 7, the last R1.
  for (int position : {4, 0, 3, 7, 1, 6, 2, 5}) {
    SCOPED_TRACE("after " + std::to_string(revealed.size()) + " pieces");
    // The fresh part knows only its record, so it shows what the answers should be without any
    // earlier reveals or queries on the same object.
    const PicturePartState fresh(data, PicturePartSave{true, false, revealed});
    EXPECT_EQ(part.GetLowestRarityToReveal(), fresh.GetLowestRarityToReveal());
    EXPECT_EQ(part.GetHighestRarityToReveal(), fresh.GetHighestRarityToReveal());
    EXPECT_EQ(part.GetAllRarityToReveal(), fresh.GetAllRarityToReveal());
    part.RevealPiece(position);
    // The list must grow together with the part, or the next fresh part would describe a different
    // board.
    revealed.push_back(position);
  }
  // The loop compares before each reveal, so the state after the eighth piece is checked only
  // here.
  EXPECT_TRUE(part.GetAllRarityToReveal().empty());
}

}  // namespace
}  // namespace game
