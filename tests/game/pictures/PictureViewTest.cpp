// An opened picture: its parts laid out on the picture's grid, each with the look of its state
// and the revealed/total progress; play on an unlocked part opens the puzzle tab, a tap on a
// locked part shakes the play badge of the part that can be played; back returns to the grid.
#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "game/core/DataRecords.h"
#include "game/pictures/CollectionScreenFixture.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/pictures/PictureViewLayout.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/ui/TabButton.h"
#include "game/ui/UiSound.h"

namespace game {
namespace {

using testing::AllLocked;
using testing::AllRevealed;
using testing::CollectionScreen;
using testing::FirstPositions;
using testing::Locked;
using testing::Playing;
using testing::Revealed;

// Opens the picture in progress from a collection with one finished, one started and one locked
// picture. Index 1 is used for the button, the element and the part being played, so the order of
// the list below matters to the tests.
class PictureViewTest : public ::testing::Test {
 protected:
  // Gemini covers the three looks of a part. Its second part has seven positions revealed, which
  // the progress text shows as "7/16".
  PictureViewTest()
      : screen({{"taurus", AllRevealed()},
                {"gemini", {Revealed(), Playing({0, 1, 2, 4, 5, 6, 9}), Locked(), Locked()}},
                {"cancer", AllLocked()}}) {}

  // The checks sit here and not in the constructor because googletest's ASSERT macros return from
  // the function, which a constructor does not allow. When one fails, the test body is skipped.
  void SetUp() override {
    ASSERT_TRUE(screen.entered);
    ASSERT_TRUE(screen.run->Click("OpenPictureButton", 1));
    ASSERT_EQ(screen.Picture().PictureParts().size(), 4u);
  }
  // Looks the element up again on each call, so after another picture is opened it refers to that
  // one. A reference kept from before would belong to the earlier view.
  PicturePartElement& Part(int index) const { return *screen.Picture().PictureParts()[static_cast<std::size_t>(index)]; }
  bool PartShows(int index, std::string_view path) const { return CollectionScreen::Shows(*Part(index).GetNode(), path); }

  CollectionScreen screen;
};

// Opening a picture takes the collection grid off the screen. Each part is then checked against a
// full table of what is shown and what is hidden, so a leftover from another state would fail too.
TEST_F(PictureViewTest, EachPartShowsItsStateAndAPartInProgressItsCount) {
  EXPECT_EQ(screen.run->Find("PictureCollectionView"), nullptr);
  const IPictureState& gemini = *screen.Element(1).State();
  EXPECT_EQ(screen.Picture().GetNode()->Find("Title")->GetComponent<engine::Text>()->text, "Gemini");
  struct Look {
    const char* name;
    bool art, block, play, constellations, progress, lock;
  };
  // The revealed part shows its artwork and nothing over it. The other two looks share the
  // covering block: the part in progress adds badge, constellations and count, and a locked one
  // adds just its mark.
  const Look looks[4] = {{"revealed", true, false, false, false, false, false},
                         {"in progress", false, true, true, true, true, false},
                         {"locked", false, true, false, false, false, true},
                         {"locked", false, true, false, false, false, true}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    SCOPED_TRACE(looks[i].name);
    // Elements follow the order of the picture's parts, so index i is the same part on both sides.
    EXPECT_EQ(Part(i).State(), gemini.Parts()[static_cast<std::size_t>(i)]);
    EXPECT_EQ(PartShows(i, "PartImage"), looks[i].art);
    EXPECT_EQ(PartShows(i, "BlockObject"), looks[i].block);
    EXPECT_EQ(PartShows(i, "PlayImage"), looks[i].play);
    EXPECT_EQ(PartShows(i, "Constellations"), looks[i].constellations);
    EXPECT_EQ(PartShows(i, "ProgressText"), looks[i].progress);
    EXPECT_EQ(PartShows(i, "LockedMark"), looks[i].lock);
  }
  EXPECT_EQ(Part(0).GetNode()->Find("PartImage")->GetComponent<engine::Image>()->sprite, gemini.Parts()[0]->Data()->PartImage());
  EXPECT_EQ(Part(1).GetNode()->Find("ProgressText")->GetComponent<engine::Text>()->text, "7/16");
  // The part in progress does not count here, however many of its pieces are revealed.
  EXPECT_EQ(screen.Picture().GetNode()->Find("Summary")->GetComponent<engine::Text>()->text, "1 of 4 parts revealed");

  // A finished picture: every part's artwork, and the summary says so.
  ASSERT_TRUE(screen.run->Click("BackButton"));
  // Index 0 is taurus. From here on Part() reads the newly opened view.
  ASSERT_TRUE(screen.run->Click("OpenPictureButton", 0));
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(PartShows(i, "PartImage")) << i;
  EXPECT_EQ(screen.Picture().GetNode()->Find("Summary")->GetComponent<engine::Text>()->text, "Complete");
}

TEST_F(PictureViewTest, ThePartsTileThePictureInTheirGridPlaces) {
  // The shipped pictures give their parts as centres: two columns, two rows, top row first.
  const engine::Rect picture = screen.Picture().GetNode()->Find("PictureParent")->Transform().WorldRect();
  const engine::Vec2 cell{picture.width / 2.0f, picture.height / 2.0f};
  // Column and row of each part, with row 0 at the top.
  const engine::Vec2 at[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const engine::Rect rect = Part(i).GetNode()->Transform().WorldRect();
    EXPECT_NEAR(rect.width, cell.x, 0.5f);
    EXPECT_NEAR(rect.height, cell.y, 0.5f);
    EXPECT_NEAR(rect.x, picture.x + at[i].x * cell.x, 0.5f);
    // World y grows upwards while rows are counted downwards, so top edges are compared. With a
    // parent 640 high at y 0, cells are 320 high and the parts of row 1 have their top at 640 -
    // 320 = 320.
    EXPECT_NEAR(rect.y + rect.height, picture.y + picture.height - at[i].y * cell.y, 0.5f);
    // The panel finds a part's node by its data, and for null it answers null instead of failing.
    EXPECT_EQ(screen.Panel().GetPicturePartElementObject(Part(i).Data()), Part(i).GetNode());
  }
  EXPECT_EQ(screen.Panel().GetPicturePartElementObject(nullptr), nullptr);
}

// Index 1 is the part in progress. The click leaves the picture panel altogether, so its elements
// should not be used after it.
TEST_F(PictureViewTest, PlayOnThePartInProgressOpensThePuzzleTab) {
  ASSERT_TRUE(screen.run->Click("ActionButton", 1));
  EXPECT_NE(screen.run->Find("JigsawPuzzlePanel"), nullptr);
  EXPECT_EQ(screen.run->Find("PictureCollectionPanel"), nullptr);
  EXPECT_TRUE(GameWindow::Instance()->GetReferences().tabs[0].TabButton()->IsActive());
}

// A tap on a locked part points the player to the part that can be played. The badge that shakes
// is on part 1, whichever locked part was tapped, and the picture stays open.
TEST_F(PictureViewTest, ALockedPartShakesThePlayBadgeOfThePartInProgressAndOpensNothing) {
  for (int locked : {2, 3}) {
    SCOPED_TRACE(locked);
    ASSERT_TRUE(screen.run->Click("ActionButton", locked));
    // The revealed first part comes first but has no badge to shake.
    EXPECT_FALSE(Part(0).IsShakingPlayButton());
    EXPECT_TRUE(Part(1).IsShakingPlayButton());
    EXPECT_FALSE(Part(locked).IsShakingPlayButton());
    EXPECT_NE(screen.run->Find("PictureView"), nullptr);
    // Lets the shake run out before the next round. Otherwise the second locked part would pass on
    // the shake started by the first.
    screen.run->loop.Advance(700);
    EXPECT_FALSE(Part(1).IsShakingPlayButton());
  }
}

// The cue is already playing because SetUp opened the picture. Going back must stop it as well as
// swap the views.
TEST_F(PictureViewTest, BackReturnsToTheGridAndTheEnteringCueStops) {
  EXPECT_TRUE(IsUiSoundPlaying(SoundPlacementType::ChapterScreenEntering));
  ASSERT_TRUE(screen.run->Click("BackButton"));
  EXPECT_EQ(screen.run->Find("PictureView"), nullptr);
  EXPECT_NE(screen.run->Find("PictureCollectionView"), nullptr);
  EXPECT_FALSE(IsUiSoundPlaying(SoundPlacementType::ChapterScreenEntering));
}

// The two forms a picture's data may give its grid in, and their fallbacks.
TEST(PictureViewLayoutTest, GridFromCellsOrFromCentres) {
  // The columns and rows are stored as a vector's x and y, and each expected cell is a column and
  // a row counted from the top left.
  struct Case {
    const char* name;
    engine::Vec2 gridSize;
    std::vector<engine::Vec2> positions;
    engine::Vec2 columnsRows;
    std::vector<engine::Vec2> cells;
  };
  // Read as centres, the distinct x values become columns from left to right and the distinct y
  // values rows from the top down: y 160 is row 0 and y -160 row 1. For a 2x2 size, a part at x 2
  // lies outside the grid, so x 0 and 2 become columns 0 and 1 of a single row. Cells that fit
  // keep their numbers, which leaves column 1 of the gap case empty. The last two cases would fit
  // a 640 by 640 grid, yet must still be read as centres.
  const Case cases[] = {
      {"centres of a 2x2 picture", {640, 640}, {{-160, 160}, {160, 160}, {-160, -160}, {160, -160}}, {2, 2},
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {"cells of a 3x1 strip", {3, 1}, {{2, 0}, {0, 0}, {1, 0}}, {3, 1}, {{2, 0}, {0, 0}, {1, 0}}},
      {"cells with a gap column", {3, 2}, {{0, 1}, {2, 0}}, {3, 2}, {{0, 1}, {2, 0}}},
      {"a cell outside the grid reads as centres", {2, 2}, {{0, 0}, {2, 0}}, {2, 1}, {{0, 0}, {1, 0}}},
      {"no size reads as centres", {0, 0}, {{0, 0}, {1, 0}, {2, 0}}, {3, 1}, {{0, 0}, {1, 0}, {2, 0}}},
      {"one part at the centre of a designed picture", {640, 640}, {{0, 0}}, {1, 1}, {{0, 0}}},
      {"a designed size that the positions happen to fit", {640, 640}, {{0, 0}, {320, 0}}, {2, 1}, {{0, 0}, {1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureDataSo picture;
    picture._gridSize = c.gridSize;
    for (engine::Vec2 at : c.positions) picture._parts.emplace_back()._position = at;
    // A second loop, so the pointers are taken once _parts has stopped growing; adding an element
    // could move the earlier ones.
    for (const PicturePartDataSo& part : picture._parts) picture._partsLoaded.push_back(&part);
    const PictureGrid grid = PictureGridOf(picture);
    EXPECT_EQ(grid.columns, c.columnsRows.x);
    EXPECT_EQ(grid.rows, c.columnsRows.y);
    // Fatal, because the loop below indexes grid.cells by the expected count.
    ASSERT_EQ(grid.cells.size(), c.cells.size());
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      EXPECT_EQ(grid.cells[i].x, c.cells[i].x) << i;
      EXPECT_EQ(grid.cells[i].y, c.cells[i].y) << i;
    }
  }
}

}  // namespace
}  // namespace game
