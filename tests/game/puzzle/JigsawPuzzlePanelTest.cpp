// The puzzle tab, driven through the game window's tab button: the part picture under a covering
// piece for every position not yet revealed, covers lifted one by one as pieces land (a second
// lift of one position changes nothing), a new board on every showing, and with every picture
// complete the coming-soon popup with the tabs above it and no board.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "game/core/DataRecords.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/pictures/PictureDisplayName.h"
#include "game/puzzle/GridSpawner.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PuzzleEvents.h"
#include "game/save/SaveManager.h"
#include "game/shell/GameWindow.h"
#include "game/shell/ShellFixture.h"

namespace game {
namespace {

using testing::ShellRun;

// A returning player (consent given, the tutorial done) with these picture states.
void WriteSave(const std::filesystem::path& folder, std::vector<PictureStateSave> pictures) {
  // The record goes through a real SaveManager and onto disk, so the run started later reads it as
  // it would a player's own file. The load is waited for before CurrentSave is changed.
  SaveManager save(folder);
  save.Init(nullptr);
  save.Load({}).Result();
  // With an empty list there are no managers for the save to draw on, so the fields filled in
  // below stand.
  save.SetManagersToSave({});
  save.CurrentSave().isPrivacyPolicyAccepted = true;
  save.CurrentSave().isBaseTutorialCompleted = true;
  save.CurrentSave().pictureStates = std::move(pictures);
  save.Save();
}

PicturePartSave Finished(int boardSize) {
  // The flags mark the part unlocked and revealed, and the positions run from 0 to boardSize - 1:
  // Finished(9) lists 0 to 8.
  PicturePartSave part{true, true, {}};
  for (int k = 0; k < boardSize; ++k) part.revealedPositions.push_back(k);
  return part;
}

// The first picture's three 3 × 3 parts done, and 5 of the 16 positions of its 4 × 4 last part.
const std::vector<int> kRevealed = {0, 3, 5, 10, 15};
// The fourth part is unlocked but not revealed, which makes it the current one. Five revealed
// positions out of 16 leave 11 covers, the number the tests below start from.
std::vector<PictureStateSave> FiveOfSixteen() {
  return {{"taurus", {Finished(9), Finished(9), Finished(9), {true, false, kRevealed}}}};
}

std::vector<PictureStateSave> EverythingDone() {
  std::vector<PictureStateSave> pictures;
  for (const char* id : {"taurus", "gemini", "cancer", "leo", "virgo", "libra", "scorpio", "sagittarius", "capricorn",
                         "aquarius", "pisces", "aries"}) {
    pictures.push_back({id, {{true, true, {}}, {true, true, {}}, {true, true, {}}, {true, true, {}}}});
  }
  return pictures;
}

bool IsRevealed(int position) { return std::find(kRevealed.begin(), kRevealed.end(), position) != kRevealed.end(); }

// Counts the references that still lead to a piece. The list keeps one entry per position even
// after a cover is lifted, so its size cannot be used for this.
int Covered(const JigsawPuzzlePanel& panel) {
  return static_cast<int>(std::count_if(panel.Pieces().begin(), panel.Pieces().end(),
                                        [](const PieceRef& piece) { return bool(piece); }));
}

class JigsawPuzzlePanelTest : public ::testing::Test {
 protected:
  void Enter(std::vector<PictureStateSave> pictures) {
    // The save has to be on disk before the run is created on the same folder. The panel and
    // manager pointers are fetched after entering the game and belong to that run.
    WriteSave(data.Path(), std::move(pictures));
    run = std::make_unique<ShellRun>(data.Path());
    ASSERT_TRUE(run->EnterGame());
    panel = GameWindow::Instance()->GetJigsawPuzzlePanel();
    jigsaw = ManagerHandler::Instance()->JigsawPuzzleManager();
  }
  // The tab button, as a player presses it.
  void OpenPuzzleTab() {
    ASSERT_TRUE(run->Click("TabButton", 0));
    run->loop.Advance(50);
  }

  // Declared before the run, so the folder object is destroyed after the run that uses it.
  testing_support::TempDir data;
  std::unique_ptr<ShellRun> run;
  JigsawPuzzlePanel* panel = nullptr;
  IJigsawPuzzleManager* jigsaw = nullptr;
};

TEST_F(JigsawPuzzlePanelTest, FiveOfSixteenRevealedShowsElevenCoversOverThePartPicture) {
  Enter(FiveOfSixteen());
  OpenPuzzleTab();
  const IPicturePartState* part = jigsaw->CurrentPartState();
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->Data()->GridData()->GridEdgeSize(), 4);

  const engine::Image* picture = panel->GetReferences().image;
  EXPECT_TRUE(picture->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(picture->sprite, part->Data()->PartImage());
  const engine::Rect art = picture->GetNode()->Transform().WorldRect();

  // Entries are indexed by board position, with an empty reference where the position is already
  // revealed. Hence 16 entries but only 11 covers.
  ASSERT_EQ(panel->Pieces().size(), 16u);
  EXPECT_EQ(Covered(*panel), 11);
  engine::Node* pieces = panel->GetReferences().gridSpawner->PiecesParent();
  EXPECT_GT(pieces->SiblingIndex(), picture->GetNode()->SiblingIndex()) << "covers are drawn over the picture";
  for (int k = 0; k < 16; ++k) {
    SCOPED_TRACE(k);
    IPiece* piece = panel->Pieces()[static_cast<std::size_t>(k)].Get();
    // Checks both directions at once: positions 0, 3, 5, 10 and 15 must have no piece, and each of
    // the others must have one.
    ASSERT_EQ(piece == nullptr, IsRevealed(k));
    if (!piece) continue;
    const PieceWithRarity& entry = part->Data()->GridData()->GridPieces()[static_cast<std::size_t>(k)];
    EXPECT_EQ(piece->Id(), entry.Id());
    EXPECT_EQ(piece->Rarity(), entry.Rarity());
    // Each cover's centre has to fall inside the picture's rectangle, otherwise it would hide
    // nothing of the art.
    EXPECT_TRUE(art.Contains(piece->GetPosition()));
    EXPECT_EQ(panel->GetPieceTransformPosition(k), piece->GetPosition());
  }
  EXPECT_NE(panel->GetReferences().subtitle->text.find("5 of 16 pieces"), std::string::npos);
}

TEST_F(JigsawPuzzlePanelTest, ALiftedCoverGoesOnceAndItsPositionStillPointsAtItsCell) {
  Enter(FiveOfSixteen());
  OpenPuzzleTab();
  // Read while cover 6 still exists. The same call is repeated after the lift, to show that a
  // position keeps its place on the board without a piece there.
  const engine::Vec2 cell = panel->GetPieceTransformPosition(6);
  IPiece* neighbour = panel->Pieces()[7].Get();
  ASSERT_NE(neighbour, nullptr);

  // The board listens on the manager's debug reveal; the reward screen calls the same operation.
  const OnPuzzlePieceRevealedEventArgs args(6);
  jigsaw->OnPuzzlePieceRevealedDebug().Invoke(jigsaw, args);
  // Position 6 was covered, so one lift takes the count from 11 to 10.
  EXPECT_EQ(Covered(*panel), 10);
  EXPECT_NE(run->Find("RevealEffect"), nullptr);
  // Nothing is left to lift at 6, so the task comes back already completed and a caller waiting on
  // it is not held up.
  EXPECT_TRUE(panel->RevelPieceAnimation(6).IsCompleted());
  jigsaw->OnPuzzlePieceRevealedDebug().Invoke(jigsaw, args);
  run->loop.Advance(50);
  EXPECT_EQ(Covered(*panel), 10);
  EXPECT_EQ(panel->Pieces()[7].Get(), neighbour);
  EXPECT_EQ(panel->GetPieceTransformPosition(6), cell);
  // The subtitle moved from 5 to 6 although the lift was asked for three times: repeats are not
  // counted.
  EXPECT_NE(panel->GetReferences().subtitle->text.find("6 of 16 pieces"), std::string::npos);

  // Positions off the board change nothing; the burst of the lift is gone after a second.
  for (int position : {-1, 16, 99}) panel->RevelPieceAnimation(position);
  EXPECT_EQ(Covered(*panel), 10);
  run->loop.Advance(1100);
  EXPECT_EQ(run->Find("RevealEffect"), nullptr);
}

TEST_F(JigsawPuzzlePanelTest, EveryShowingBuildsANewBoardFromTheCurrentPart) {
  Enter(FiveOfSixteen());
  OpenPuzzleTab();
  // A copy of the references, not of the pieces. They can still be asked after the panel has
  // replaced its own list.
  const std::vector<PieceRef> first = panel->Pieces();
  // This changes the saved progress only. The cover at 7 stays until the board is told to lift it
  // or is built again.
  ASSERT_TRUE(jigsaw->TryRevealPuzzleAtPosition(7));
  EXPECT_TRUE(first[7]) << "the cover waits for the landing piece";

  ASSERT_TRUE(run->Click("TabButton", 1));
  OpenPuzzleTab();
  // Each old reference must read as empty, including those of positions that are covered again on
  // the new board. Pieces are made anew, not reused.
  for (const PieceRef& old : first) EXPECT_FALSE(old);
  // Six of 16 positions are now revealed, which leaves 10 covers. The child count below must
  // match, so no node of the first board may remain.
  EXPECT_EQ(Covered(*panel), 10);
  EXPECT_FALSE(panel->Pieces()[7]);
  EXPECT_EQ(panel->GetReferences().gridSpawner->PiecesParent()->ChildCount(), 10u);
}

// The last piece of a picture moves the collection on to the next picture while the finished board
// is still on screen: the caption keeps naming the picture whose part is shown.
TEST_F(JigsawPuzzlePanelTest, TheCaptionNamesThePictureOfTheShownPartAlsoWhenItsLastPieceLands) {
  std::vector<int> allButOne;
  for (int k = 0; k < 15; ++k) allButOne.push_back(k);
  Enter({{"taurus", {Finished(9), Finished(9), Finished(9), {true, false, allButOne}}}});
  OpenPuzzleTab();
  const engine::Text* title = panel->GetReferences().title;
  const engine::Text* subtitle = panel->GetReferences().subtitle;
  EXPECT_EQ(title->text, "Taurus");
  EXPECT_NE(subtitle->text.find("Part 4 of 4"), std::string::npos) << subtitle->text;

  ASSERT_TRUE(jigsaw->TryRevealPuzzleAtPosition(15));
  IPictureState* next = ManagerHandler::Instance()->PictureCollectionManager()->CurrentPicture();
  ASSERT_NE(next, nullptr);
  ASSERT_NE(PictureDisplayName(*next->Data()), "Taurus") << "the collection has moved on";
  panel->RevelPieceAnimation(15);
  EXPECT_EQ(Covered(*panel), 0);
  EXPECT_EQ(title->text, "Taurus");
  EXPECT_NE(subtitle->text.find("Part 4 of 4"), std::string::npos) << subtitle->text;
  EXPECT_NE(subtitle->text.find("16 of 16 pieces"), std::string::npos) << subtitle->text;
}

TEST_F(JigsawPuzzlePanelTest, TheFirstCoverOfARarityIsTheLowestCoveredPositionOfIt) {
  Enter(FiveOfSixteen());
  OpenPuzzleTab();
  const auto& entries = jigsaw->CurrentPartState()->Data()->GridData()->GridPieces();
  // Position 1 is lifted without being in kRevealed, so the search must go by the covers still on
  // the board and not by the saved positions.
  panel->RevelPieceAnimation(1);
  for (int r = 0; r < kPieceRarityCount; ++r) {
    SCOPED_TRACE(r);
    const auto rarity = static_cast<PieceRarity>(r);
    // Stays empty when no cover of this rarity is left, and the panel must then return an empty
    // result too, not a default position.
    std::optional<engine::Vec2> expected;
    // Going upwards and stopping at the first match gives the lowest covered position.
    for (int k = 0; k < 16 && !expected; ++k) {
      if (!IsRevealed(k) && k != 1 && entries[static_cast<std::size_t>(k)].Rarity() == rarity) {
        expected = panel->GetPieceTransformPosition(k);
      }
    }
    EXPECT_EQ(panel->GetPuzzleWIthRarity(rarity), expected);
  }
}

TEST_F(JigsawPuzzlePanelTest, AFadedBoardComesBackWhenShownAgain) {
  Enter(FiveOfSixteen());
  OpenPuzzleTab();
  engine::Task<> fade = panel->FadeOut(0.5);
  // The fade lasts 0.5 seconds. After 250 ms it must still be running, and at 550 ms in total it
  // must be done.
  run->loop.Advance(250);
  EXPECT_FALSE(fade.IsCompleted());
  run->loop.Advance(300);
  EXPECT_TRUE(fade.IsCompleted());
  EXPECT_FLOAT_EQ(panel->GetReferences().canvasGroup->alpha, 0.0f);
  // Showing has to restore the opacity itself, since the fade leaves the group at 0 and a new
  // board under it would be invisible.
  panel->Show();
  EXPECT_FLOAT_EQ(panel->GetReferences().canvasGroup->alpha, 1.0f);
}

TEST_F(JigsawPuzzlePanelTest, WithEveryPictureCompleteTheTabShowsComingSoonAndNoBoard) {
  Enter(EverythingDone());
  ASSERT_EQ(jigsaw->CurrentPartState(), nullptr);
  OpenPuzzleTab();
  // The panel itself is present; only its in-progress part is hidden, together with the picture
  // and pieces below it.
  EXPECT_NE(run->Find("JigsawPuzzlePanel"), nullptr);
  engine::Node* popup = run->Find("ComingSoonPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(run->Find("OkButton"), nullptr);
  EXPECT_FALSE(panel->GetReferences().inProgress->ActiveInHierarchy());
  EXPECT_TRUE(panel->Pieces().empty());
  EXPECT_EQ(panel->GetReferences().gridSpawner->PiecesParent()->ChildCount(), 0u);

  // The tabs stay above the backdrop: the storage tab is still within reach.
  ASSERT_TRUE(run->Click("TabButton", 1));
  run->loop.Advance(400);
  EXPECT_NE(run->Find("StoragePanel"), nullptr);
}

}  // namespace
}  // namespace game
