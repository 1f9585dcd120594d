// Generated boards: every id is a catalogue shape, borders are straight exactly at the board's
// edges, and every pair of facing sides is one nipple and one hole.
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/puzzle/GridGenerator.h"
#include "game/puzzle/PieceGeneratorManager.h"
#include "game/puzzle/PieceRandomizer.h"
#include "game/puzzle/PieceShapes.h"

namespace game {
namespace {

// Generates boards from fixed seeds, looks every returned id up in the catalogue and compares the
// edges of adjoining shapes. Board does the seeding and lookup, and At reads one side of one
// position, counted row by row from the top-left. The last tests call the randomizer directly with
// neighbour edges and compare whole ids, in which 0 is a hole, 1 a straight side and 2 a nipple.
constexpr PieceEdge H = PieceEdge::Hole;
constexpr PieceEdge S = PieceEdge::Straight;
constexpr PieceEdge N = PieceEdge::Nipple;

class GridGeneratorTest : public ::testing::Test {
 protected:
  // The shapes of a generated board, looked up in the catalogue.
  std::vector<const IPieceData*> Board(int n, std::uint64_t seed) {
    // The generator is given no random source of its own, so seeding the shared one is what makes
    // a board repeatable.
    engine::Random::Shared().Seed(seed);
    GridGenerator generator;
    const auto ids = generator.Generate(shapes, n);
    // ASSERT macros need a function returning void, so a wrong size or unknown id is only recorded
    // here and the board is still returned.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(n * n));
    std::vector<const IPieceData*> board;
    for (const auto& id : ids) {
      const IPieceData* shape = FindPieceById(shapes, id);
      EXPECT_NE(shape, nullptr) << id << " is not a valid shape";
      board.push_back(shape);
    }
    return board;
  }

  // Dereferences the entry, so the position must be on the board and its shape must have been
  // found.
  static PieceEdge At(const std::vector<const IPieceData*>& board, int position, Edge side) {
    return EdgeOf(*board[static_cast<std::size_t>(position)], side);
  }

  PieceGeneratorManager catalogue;
  // Filled from catalogue, which must therefore be declared first: members are initialised in
  // declaration order.
  std::vector<const IPieceData*> shapes = catalogue.Generate();
};

TEST_F(GridGeneratorTest, NeighboursInterlockAndBordersAreStraight) {
  for (int n : {2, 3, 4, 5, 8}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE("n " + std::to_string(n) + " seed " + std::to_string(seed));
      const auto board = Board(n, seed);
      // A failed lookup leaves a null entry in the board, which At would dereference, so the test
      // stops here.
      if (testing::Test::HasFailure()) return;
      for (int p = 0; p < n * n; ++p) {
        const int row = p / n, column = p % n;
        // Comparing two truth values checks both directions: straight at the border and not
        // straight inside. With n = 3, position 5 is row 1, column 2, so its right side alone must
        // be straight.
        EXPECT_EQ(At(board, p, Edge::Left) == S, column == 0) << p;
        EXPECT_EQ(At(board, p, Edge::Right) == S, column == n - 1) << p;
        EXPECT_EQ(At(board, p, Edge::Up) == S, row == 0) << p;
        EXPECT_EQ(At(board, p, Edge::Down) == S, row == n - 1) << p;
        if (column + 1 < n) {
          // Two equal sides collapse into one set element, so only a hole facing a nipple, either
          // way round, equals the expected pair. Looking right and down from each position meets
          // every inner pair once.
          const std::set<PieceEdge> pair = {At(board, p, Edge::Right), At(board, p + 1, Edge::Left)};
          EXPECT_EQ(pair, (std::set<PieceEdge>{H, N})) << "between " << p << " and " << p + 1;
        }
        if (row + 1 < n) {
          const std::set<PieceEdge> pair = {At(board, p, Edge::Down), At(board, p + n, Edge::Up)};
          EXPECT_EQ(pair, (std::set<PieceEdge>{H, N})) << "between " << p << " and " << p + n;
        }
      }
    }
  }
}

TEST_F(GridGeneratorTest, TwoByTwoBoardIsFourCorners) {
  const auto board = Board(2, 11);
  // Listed in position order: top-left, top-right, bottom-left, bottom-right.
  const std::vector<std::pair<Edge, Edge>> straightSides = {
      {Edge::Left, Edge::Up}, {Edge::Up, Edge::Right}, {Edge::Left, Edge::Down}, {Edge::Right, Edge::Down}};
  for (int p = 0; p < 4; ++p) {
    int straight = 0;
    for (Edge side : {Edge::Left, Edge::Up, Edge::Right, Edge::Down}) straight += At(board, p, side) == S;
    EXPECT_EQ(straight, 2) << p;
    EXPECT_EQ(At(board, p, straightSides[static_cast<std::size_t>(p)].first), S) << p;
    EXPECT_EQ(At(board, p, straightSides[static_cast<std::size_t>(p)].second), S) << p;
  }
}

TEST_F(GridGeneratorTest, ThreeByThreeCentreHasNoStraightSide) {
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    const auto board = Board(3, seed);
    // Position 4 is row 1, column 1, the only one of the nine that touches no border.
    for (Edge side : {Edge::Left, Edge::Up, Edge::Right, Edge::Down}) EXPECT_NE(At(board, 4, side), S);
  }
}

TEST_F(GridGeneratorTest, FreeSidesUseTheDocumentedCoinToss) {
  // A 2 × 2 board draws the top-left right and down sides, then the top-right down side, then the
  // bottom-left right side: four tosses, 1 a nipple and 0 a hole.
  engine::Random reference(21);
  std::vector<PieceEdge> tosses;
  for (int i = 0; i < 4; ++i) tosses.push_back(reference.Range(0, 2) == 1 ? N : H);
  // Board seeds the shared source with the same 21, so its draws must match the reference sequence
  // in order as well as in value.
  const auto board = Board(2, 21);
  EXPECT_EQ(At(board, 0, Edge::Right), tosses[0]);
  EXPECT_EQ(At(board, 0, Edge::Down), tosses[1]);
  EXPECT_EQ(At(board, 1, Edge::Down), tosses[2]);
  EXPECT_EQ(At(board, 2, Edge::Right), tosses[3]);
}

TEST_F(GridGeneratorTest, MissingNeighbourShapeStopsGenerationWithAnError) {
  engine::ScopedLogCapture log;
  engine::Random::Shared().Seed(3);
  GridGenerator generator;
  // With no shapes to search, the first id is still produced but cannot be found again as a
  // neighbour, so the result ends after one entry. The expected message is built from that id and
  // so does not depend on the seed.
  const auto ids = generator.Generate({}, 3);
  ASSERT_EQ(ids.size(), 1u);
  EXPECT_EQ(log->Count(engine::LogLevel::Error,
                       "[GridGenerator] Didn't found piece id " + ids[0] + " in all pieces during generation"),
            1);
}

TEST_F(GridGeneratorTest, EmptyBoardForNoSize) {
  GridGenerator generator;
  EXPECT_TRUE(generator.Generate(shapes, 0).empty());
  // The square of -2 is 4, so a negative size has to be caught by its sign and not by the number
  // of positions.
  EXPECT_TRUE(generator.Generate(shapes, -2).empty());
}

TEST(PieceRandomizer, FitsNeighboursAndStraightensClosedSides) {
  PieceRandomizer randomizer;
  EXPECT_EQ(randomizer.GetRandomizePieceId(std::nullopt, std::nullopt, false, false), "jp_1_1_1_1");
  // A nipple neighbour asks for a hole (0) and a hole neighbour for a nipple (2); the two closed
  // sides give the trailing 1s.
  EXPECT_EQ(randomizer.GetRandomizePieceId(N, H, false, false), "jp_0_2_1_1");
  EXPECT_EQ(randomizer.GetRandomizePieceId(H, std::nullopt, false, false), "jp_2_1_1_1");
  EXPECT_EQ(randomizer.GetRandomizePieceId(std::nullopt, N, false, false), "jp_1_0_1_1");
}

TEST(PieceRandomizer, StraightNeighbourIsLoggedAndLeftOut) {
  engine::ScopedLogCapture log;
  PieceRandomizer randomizer;
  // The straight neighbour has no counterpart, so its digit is missing and the id has three digits
  // where a full one has four.
  EXPECT_EQ(randomizer.GetRandomizePieceId(S, N, false, false), "jp_0_1_1");
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[PieceRandomizer] something goes wrong during generation"), 1);
}

}  // namespace
}  // namespace game
