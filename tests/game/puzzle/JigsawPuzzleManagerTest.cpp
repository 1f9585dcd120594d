// The jigsaw board rules: free positions by rarity kept apart within one request, pieces off the
// board, refused reveals, reveals by shape id, and the board following the collection.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/puzzle/PuzzleFixture.h"
#include "game/puzzle/PuzzleEvents.h"

namespace game {
namespace {

using R = PieceRarity;

// Drives the jigsaw manager through the shared puzzle fixture. Each test adds a picture, calls
// StartPuzzle, then asks for positions or reveals pieces and checks the state of the current part.
// Asking for positions leaves the board as it is, whereas a reveal changes it, raises an event and
// may move the manager on to the next part. Revealed reads whichever part is current at that
// moment, so it needs one to exist.
class JigsawPuzzleManagerTest : public ::testing::Test, protected testing::PuzzleFixture {
 protected:
  std::vector<int> Revealed() const { return jigsaw.CurrentPartState()->RevealedPositions(); }
  // Has to be called before the reveals a test wants to count, since earlier ones are not replayed
  // into the list.
  void RecordReveals() {
    jigsaw.OnPuzzlePieceRevealed().AddTyped<OnPuzzlePieceRevealedEventArgs>(
        [this](const void* sender, const OnPuzzlePieceRevealedEventArgs& args) {
          // The sender arrives as an untyped pointer, so the manager is cast to its interface
          // first: a base class may lie at another address than the whole object.
          EXPECT_EQ(sender, static_cast<const IJigsawPuzzleManager*>(&jigsaw));
          reveals.push_back(args.GridId);
        });
  }
  std::vector<int> reveals;
};

TEST_F(JigsawPuzzleManagerTest, ARarityTheBoardLacksGetsAPieceOffTheBoardWithACatalogueShape) {
  catalogue.AddPicture("taurus", {{R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_1}});
  StartPuzzle();
  // Different seeds vary the random choice, so the shape is checked over twenty draws and not just
  // one.
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::Shared().Seed(seed);
    const std::vector<GridPiece> pieces = jigsaw.GetPiecesPosition({R::RARITY_3});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].gridPosition, -1);
    EXPECT_EQ(pieces[0].piece.Rarity(), R::RARITY_3);
    EXPECT_NE(std::find(kShapeIds.begin(), kShapeIds.end(), pieces[0].piece.Id()), kShapeIds.end());
  }
}

TEST_F(JigsawPuzzleManagerTest, PiecesOfOneRequestNeverShareAPositionAndSkipRevealedOnes) {
  catalogue.AddPicture("taurus", {{R::RARITY_2, R::RARITY_1, R::RARITY_2, R::RARITY_2}});
  StartPuzzle();
  // Leaves positions 0 and 3 as the only free ones of this rarity, one fewer than the three pieces
  // requested below.
  jigsaw.TryRevealPuzzleAtPosition(2);
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::Shared().Seed(seed);
    const std::vector<GridPiece> pieces = jigsaw.GetPiecesPosition({R::RARITY_2, R::RARITY_2, R::RARITY_2});
    ASSERT_EQ(pieces.size(), 3u);
    std::vector<int> positions = {pieces[0].gridPosition, pieces[1].gridPosition};
    // Which of the two comes first depends on the seed, so the order is removed before comparing.
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions, (std::vector<int>{0, 3}));
    EXPECT_EQ(pieces[2].gridPosition, -1);
    // Stops before the third piece, whose position of -1 cannot index the board. A placed piece
    // must match its board entry in shape as well as rarity.
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(pieces[i].piece, catalogue.PicturesData()[0]->Parts()[0]->GridData()->GridPieces()[pieces[i].gridPosition]);
  }
  // Choosing positions reveals nothing.
  EXPECT_EQ(Revealed(), std::vector<int>{2});
}

TEST_F(JigsawPuzzleManagerTest, ARevealIsRefusedForMinusOneARevealedPositionOrOneOffTheBoard) {
  catalogue.AddPicture("taurus", {{R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_1}});
  StartPuzzle();
  RecordReveals();
  EXPECT_TRUE(jigsaw.TryRevealPuzzleAtPosition(1));
  engine::ScopedLogCapture log;
  EXPECT_FALSE(jigsaw.TryRevealPuzzleAtPosition(1));
  EXPECT_FALSE(jigsaw.TryRevealPuzzleAtPosition(-1));
  EXPECT_FALSE(jigsaw.TryRevealPuzzleAtPosition(4));
  EXPECT_FALSE(jigsaw.TryRevealPuzzleAtPosition(-7));
  // Four calls are refused but only two errors are expected, so a refusal does not always leave a
  // log line.
  EXPECT_EQ(log->Count(engine::LogLevel::Error, "[JigsawPuzzleManager]"), 2);
  EXPECT_EQ(reveals, std::vector<int>{1});
  EXPECT_EQ(Revealed(), std::vector<int>{1});
  // Only the one successful reveal is saved.
  EXPECT_EQ(save.saves, 1);
}

TEST_F(JigsawPuzzleManagerTest, RevealsTheLowestFreePositionWithTheSameShapeAndRarity) {
  catalogue.AddPicture("taurus", {{R::RARITY_1, R::RARITY_2, R::RARITY_1, R::RARITY_1}});
  StartPuzzle();
  RecordReveals();
  const auto& entries = catalogue.PicturesData()[0]->Parts()[0]->GridData()->GridPieces();
  // Position 1 has this shape but rarity 2, so a match on shape alone must not reveal it.
  EXPECT_FALSE(jigsaw.TryRevealPuzzleId(PieceWithRarity(entries[1].Id(), R::RARITY_1)));
  EXPECT_TRUE(jigsaw.TryRevealPuzzleId(entries[2]));
  // The first call used up the only free match, so the same piece is refused the second time.
  EXPECT_FALSE(jigsaw.TryRevealPuzzleId(entries[2]));
  EXPECT_EQ(reveals, std::vector<int>{2});
}

TEST_F(JigsawPuzzleManagerTest, TheRevealThatFinishesAPartMovesTheBoardToTheNextPart) {
  catalogue.AddPicture("taurus", {{R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_1},
                                  {R::RARITY_3, R::RARITY_3, R::RARITY_3, R::RARITY_3}});
  StartPuzzle();
  // Kept because CurrentPartState returns another part once the fourth reveal has finished this
  // one.
  IPicturePartState* first = jigsaw.CurrentPartState();
  for (int position = 0; position < 4; ++position) EXPECT_TRUE(jigsaw.TryRevealPuzzleAtPosition(position));
  EXPECT_TRUE(first->IsRevealed());
  EXPECT_EQ(jigsaw.CurrentPartState(), collection.PicturesStates()[0]->Parts()[1]);
  // Now reads the second part, where nothing has been revealed yet.
  EXPECT_TRUE(Revealed().empty());
  // Rarity 1 exists only on the finished part and rarity 3 only on the new one, so the two answers
  // show which board is being searched.
  EXPECT_EQ(jigsaw.GetPiecesPosition({R::RARITY_1})[0].gridPosition, -1);
  EXPECT_GE(jigsaw.GetPiecesPosition({R::RARITY_3})[0].gridPosition, 0);
}

TEST_F(JigsawPuzzleManagerTest, WithNoCurrentPartThereIsNothingToRevealOrLoad) {
  catalogue.AddPicture("taurus", {{R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_1}});
  StartPuzzle();
  // The picture has a single part, so its fourth reveal leaves the collection with none to go on
  // to.
  for (int position = 0; position < 4; ++position) jigsaw.TryRevealPuzzleAtPosition(position);
  EXPECT_FALSE(jigsaw.IsPartToReveal());
  EXPECT_FALSE(jigsaw.TryLoadCurrentPart());
  EXPECT_EQ(jigsaw.CurrentPartState(), nullptr);
  EXPECT_FALSE(jigsaw.TryRevealPuzzleAtPosition(0));
  // Even without a board there is one answer per requested rarity, placed at -1, so a caller may
  // rely on the count.
  const std::vector<GridPiece> pieces = jigsaw.GetPiecesPosition({R::RARITY_1});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].gridPosition, -1);
}

TEST_F(JigsawPuzzleManagerTest, TheCatalogueShapesAreLoadedWithTheCurrentPart) {
  catalogue.AddPicture("taurus", {{R::RARITY_1, R::RARITY_1, R::RARITY_1, R::RARITY_1}});
  StartPuzzle();
  EXPECT_TRUE(jigsaw.IsPartToReveal());
  // The test makes no load call of its own, so starting the puzzle must already have brought in
  // the shapes.
  EXPECT_EQ(jigsaw.AllPiecesId(), kShapeIds);
}

}  // namespace
}  // namespace game
