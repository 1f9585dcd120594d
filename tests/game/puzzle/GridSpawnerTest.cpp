// The board layout: one covering piece per position not yet revealed, laid out from the parent's
// top-left in cells of W/n × H/n with images larger than their cells by the nipples' room, each
// drawn from its board entry's shape and rarity; a new board replaces the old one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "game/core/DataRecords.h"
#include "game/puzzle/GridSpawner.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceGeneratorManager.h"
#include "game/puzzle/PieceView.h"
#include "support/ManualLoop.h"

namespace game {
namespace {

using engine::Vec2;

// Spawns boards under a 700 by 700 parent in a live scene, then reads the outcome back from nodes,
// images and piece references. SetUp must hand the shapes to the spawner through Init before any
// board is spawned. Grid builds boards whose shape and rarity follow from the position, so a test
// can work out what each piece should show. References go empty as soon as a board is replaced,
// while nodes are counted only after the loop has been advanced.
class GridSpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The board's rectangle sits at a known place: its top-left corner at canvas (100, 1500).
    board = scene.Root()->AddChild("Board");
    // With both anchors on one point the size delta is the whole size, so the parent measures
    // exactly 700 by 700.
    board->Transform().SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    board->Transform().pivot = {0.0f, 1.0f};
    board->Transform().sizeDelta = {700.0f, 700.0f};
    board->Transform().anchoredPosition = {100.0f, 1500.0f};
    spawner = board->AddComponent<GridSpawner>(board, BuildPiece);
    shapes = generator.Generate();
    spawner->Init(shapes);
    // Ordered by the numeric value of PieceEdge, because the tests use an edge as the index into
    // this list.
    pieceTemplate.sideSprites = {"hole.svg", "straight.svg", "nipple.svg"};
    for (int i = 0; i < kPieceRarityCount; ++i) pieceTemplate.raritySprites[i] = "rarity_" + std::to_string(i) + ".svg";
  }

  // An n × n board whose entry k has shape shapes[(7k) mod 64] and rarity k mod 5.
  static GridDataSo Grid(int n, const std::vector<const IPieceData*>& shapes) {
    std::vector<PieceWithRarity> entries;
    for (int k = 0; k < n * n; ++k) {
      // With 64 shapes a step of 7 repeats none within the first 64 entries, so pieces on one
      // board all differ in shape. Entry 10, for example, takes shape 70 mod 64 = 6.
      entries.emplace_back(shapes[static_cast<std::size_t>(7 * k) % shapes.size()]->Id(),
                           static_cast<PieceRarity>(k % kPieceRarityCount));
    }
    GridDataSo grid;
    grid.SetData("test_grid", n, std::move(entries));
    return grid;
  }

  static std::vector<int> AllPositions(int n) {
    std::vector<int> positions;
    for (int k = 0; k < n * n; ++k) positions.push_back(k);
    return positions;
  }

  // Gives null for an empty reference, which is how the tests recognise a position without a
  // piece.
  static Piece* AsPiece(const PieceRef& ref) { return dynamic_cast<Piece*>(ref.Get()); }

  testing_support::ManualLoop loop;
  // The scene uses the loop's scheduler, so loop is declared first and is destroyed after the
  // scene.
  engine::Scene scene{loop.scheduler};
  engine::Node* board = nullptr;
  GridSpawner* spawner = nullptr;
  PieceGeneratorManager generator;
  std::vector<const IPieceData*> shapes;
  PieceTemplate pieceTemplate;
};

TEST_F(GridSpawnerTest, EveryPositionRevealedGivesAnArrayOfEmptyEntriesAndNoPieces) {
  for (int n : {1, 3, 4}) {
    SCOPED_TRACE(n);
    const GridDataSo grid = Grid(n, shapes);
    // The same spawner serves all three sizes, so the array has to be resized with each board.
    const std::vector<PieceRef>& pieces = spawner->SpawnGrid(AllPositions(n), grid, pieceTemplate);
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(n * n));
    for (const PieceRef& piece : pieces) EXPECT_FALSE(piece);
    EXPECT_EQ(board->ChildCount(), 0u);
  }
}

TEST_F(GridSpawnerTest, ASevenHundredPixelParentGivesCellsOfItsNthAndImagesLargerByTheNippleRoom) {
  for (int n : {2, 3, 4, 5, 6}) {
    SCOPED_TRACE(n);
    const GridDataSo grid = Grid(n, shapes);
    const std::vector<PieceRef>& pieces = spawner->SpawnGrid({}, grid, pieceTemplate);
    const float cell = 700.0f / static_cast<float>(n);
    // The cell is this fraction of the image, so images overlap their neighbours: for n = 4 a cell
    // is 175 wide and an image about 253.1.
    const float image = cell / 0.69140625f;
    ASSERT_EQ(pieces.size(), static_cast<std::size_t>(n * n));
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        Piece* piece = AsPiece(pieces[static_cast<std::size_t>(n * i + j)]);
        ASSERT_NE(piece, nullptr);
        const engine::RectTransform& rect = piece->GetNode()->Transform();
        // Both anchors sit at the parent's top-left corner, which is why the local y below is
        // negative and grows downwards in size.
        EXPECT_EQ(rect.anchorMin, (Vec2{0.0f, 1.0f}));
        EXPECT_EQ(rect.anchorMax, (Vec2{0.0f, 1.0f}));
        EXPECT_NEAR(rect.Size().x, image, 1e-3f);
        EXPECT_NEAR(rect.Size().y, image, 1e-3f);
        EXPECT_NEAR(rect.anchoredPosition.x, cell * (0.5f + static_cast<float>(j)), 1e-3f);
        EXPECT_NEAR(rect.anchoredPosition.y, -cell * (0.5f + static_cast<float>(i)), 1e-3f);
        // Row i from the top, column j from the left of the board's top-left corner.
        const Vec2 centre = piece->GetPosition();
        // For n = 2, position 3 has i = 1 and j = 1 with a cell of 350, so its centre is at 100 +
        // 525 = 625 and 1500 - 525 = 975.
        EXPECT_NEAR(centre.x, 100.0f + cell * (0.5f + static_cast<float>(j)), 1e-2f);
        EXPECT_NEAR(centre.y, 1500.0f - cell * (0.5f + static_cast<float>(i)), 1e-2f);
        // The spawner's own answer for a cell must agree with where the piece really stands.
        EXPECT_NEAR(spawner->CellWorldPosition(n * i + j).x, centre.x, 1e-2f);
        EXPECT_NEAR(spawner->CellWorldPosition(n * i + j).y, centre.y, 1e-2f);
      }
    }
  }
}

TEST_F(GridSpawnerTest, TheParentSizeIsMeasuredOnceAndKept) {
  const GridDataSo grid = Grid(2, shapes);
  spawner->SpawnGrid({}, grid, pieceTemplate);
  // Shrinking the parent after the first board must have no effect: the image below still comes
  // from a cell of 700 / 2 = 350, not 300 / 2 = 150.
  board->Transform().sizeDelta = {300.0f, 300.0f};
  const std::vector<PieceRef>& pieces = spawner->SpawnGrid({}, grid, pieceTemplate);
  EXPECT_NEAR(AsPiece(pieces[0])->GetNode()->Transform().Size().x, 350.0f / 0.69140625f, 1e-3f);
}

TEST_F(GridSpawnerTest, EachPieceTakesItsEntrysShapeAndRaritySidesTurnedToTheirSides) {
  const int n = 4;
  const GridDataSo grid = Grid(n, shapes);
  const std::vector<int> revealed = {0, 5, 15};
  const std::vector<PieceRef>& pieces = spawner->SpawnGrid(revealed, grid, pieceTemplate);
  int covered = 0;
  for (int k = 0; k < n * n; ++k) {
    SCOPED_TRACE(k);
    const bool isRevealed = k == 0 || k == 5 || k == 15;
    Piece* piece = AsPiece(pieces[static_cast<std::size_t>(k)]);
    // Checks both directions, so a piece on a revealed position fails just as a missing cover
    // does.
    ASSERT_EQ(piece == nullptr, isRevealed);
    if (!piece) continue;
    ++covered;
    const PieceWithRarity& entry = grid.GridPieces()[static_cast<std::size_t>(k)];
    EXPECT_EQ(piece->Id(), entry.Id());
    EXPECT_EQ(piece->Rarity(), entry.Rarity());
    const Piece::References& refs = piece->GetReferences();
    EXPECT_EQ(refs.rarityImage->sprite, pieceTemplate.raritySprites[static_cast<std::size_t>(entry.Rarity())]);
    // Repeats the formula of Grid, so the expected shape is found without asking the spawner.
    const IPieceData* shape = shapes[static_cast<std::size_t>(7 * k) % shapes.size()];
    for (int side = 0; side < 4; ++side) {
      const auto edge = static_cast<std::size_t>(shape->Edges()[static_cast<std::size_t>(side)]);
      EXPECT_EQ(refs.sideImages[static_cast<std::size_t>(side)]->sprite, pieceTemplate.sideSprites[edge]);
    }
  }
  // Sixteen positions less the three revealed ones.
  EXPECT_EQ(covered, 13);
  EXPECT_EQ(board->ChildCount(), 13u);
}

TEST_F(GridSpawnerTest, ANewBoardRevealsTheOldPiecesAndForgetsOnesRevealedElsewhere) {
  const GridDataSo first = Grid(3, shapes);
  // Copied rather than bound by reference, so the first board's references can still be examined
  // after the second has replaced them.
  std::vector<PieceRef> old = spawner->SpawnGrid({}, first, pieceTemplate);
  // This piece goes without the spawner being told, so the next board has to cope with an entry
  // that is already gone.
  old[4]->Reveal();  // lifted by a landing piece
  loop.Advance(20);
  const GridDataSo second = Grid(2, shapes);
  const std::vector<PieceRef>& pieces = spawner->SpawnGrid({1}, second, pieceTemplate);
  // Checked before the loop advances again: the old references must be empty by the time SpawnGrid
  // returns.
  for (const PieceRef& piece : old) EXPECT_FALSE(piece);
  loop.Advance(20);
  // Four positions less the revealed one; any node left over from the first nine would raise the
  // count.
  EXPECT_EQ(board->ChildCount(), 3u);
  EXPECT_EQ(pieces.size(), 4u);

  spawner->ClearCurrentGrid();
  // Clearing empties the references at once, and the nodes are counted after the loop has run.
  for (const PieceRef& piece : spawner->Pieces()) EXPECT_FALSE(piece);
  loop.Advance(20);
  EXPECT_EQ(board->ChildCount(), 0u);
}

TEST_F(GridSpawnerTest, AnEntryWhoseShapeIsNotInTheCatalogueIsStillCoveredAndNamed) {
  engine::ScopedLogCapture log;
  GridDataSo grid;
  // Only position 1 names a shape outside the catalogue, so exactly one error is expected.
  grid.SetData("odd_grid", 2,
               {{"jp_1_1_2_0", PieceRarity::RARITY_1}, {"jp_9_9_9_9", PieceRarity::RARITY_3},
                {"jp_1_0_2_1", PieceRarity::RARITY_1}, {"jp_0_0_1_1", PieceRarity::RARITY_2}});
  const std::vector<PieceRef>& pieces = spawner->SpawnGrid({}, grid, pieceTemplate);
  Piece* odd = AsPiece(pieces[1]);
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->Rarity(), PieceRarity::RARITY_3);
  // An unknown shape falls back to four straight sides but keeps the rarity of its entry.
  for (engine::Image* side : odd->GetReferences().sideImages) EXPECT_EQ(side->sprite, "straight.svg");
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[GridSpawner] Piece shape jp_9_9_9_9 of grid odd_grid"), 1);
}

}  // namespace
}  // namespace game
