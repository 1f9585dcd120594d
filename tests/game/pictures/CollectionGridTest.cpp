// The collection grid: one card per picture in catalogue order with the look of its state, then
// placeholders up to twelve; the locker animation for a picture shown locked and since unlocked;
// a tap on a locked card or a placeholder shakes it, and a placeholder offers the coming-soon
// popup once every picture is finished.
#include <gtest/gtest.h>

#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "game/core/DataRecords.h"
#include "game/pictures/CollectionScreenFixture.h"
#include "game/pictures/IPicturePartState.h"
#include "game/pictures/IPictureState.h"
#include "game/ui/AnimationManager.h"

namespace game {
namespace {

using testing::AllLocked;
using testing::AllRevealed;
using testing::CollectionScreen;
using testing::FirstPositions;
using testing::Locked;
using testing::Playing;
using testing::Revealed;

// Boots the whole game over a chosen collection save and checks what the grid shows and how it
// reacts to taps. Each test describes the pictures part by part, lets the screen fixture enter the
// game and open the collection tab, and then reads the cards or clicks nodes by name and index. A
// look is a card's state plus the visibility of seven of its nodes, compared in one helper.
// Progress is made through the puzzle manager, as in play, and the loop must be advanced after
// each step for popups, sequences and animations to move on. Indices run over the cards first and
// then the placeholders.
struct CardLook {
  const char* name;
  ElementState state;
  bool thumbnail, back, sign, glow, lock, play, comingSoon;
};

// The trace puts the look's name into each failure message, since several cards go through the
// same checks. Visibility means active together with all its parents, and a node that does not
// exist counts as hidden.
void ExpectLook(const PictureCollectionViewElement& element, const CardLook& look) {
  SCOPED_TRACE(look.name);
  const engine::Node& root = *element.GetNode();
  EXPECT_EQ(element.CurrentState(), look.state);
  EXPECT_EQ(CollectionScreen::Shows(root, "OpenPictureButton/ThumnailImage"), look.thumbnail);
  EXPECT_EQ(CollectionScreen::Shows(root, "OpenPictureButton/ImageBack"), look.back);
  EXPECT_EQ(CollectionScreen::Shows(root, "OpenPictureButton/PictureSignObject"), look.sign);
  EXPECT_EQ(CollectionScreen::Shows(root, "RevealedGlow"), look.glow);
  EXPECT_EQ(CollectionScreen::Shows(root, "OpenPictureButton/LockImage"), look.lock);
  EXPECT_EQ(CollectionScreen::Shows(root, "OpenPictureButton/PicturePlayButton"), look.play);
  EXPECT_EQ(CollectionScreen::Shows(root, "OpenPictureButton/ComingSoon"), look.comingSoon);
}

TEST(CollectionGridTest, EachPictureHasACardWithTheLookOfItsStateAndPlaceholdersFillTwelve) {
  CollectionScreen screen({{"taurus", AllRevealed()},
                           {"gemini", {Revealed(), Playing({1, 2}), Locked(), Locked()}},
                           {"cancer", AllLocked()}},
                          3);
  ASSERT_TRUE(screen.entered);
  ASSERT_EQ(screen.Grid().Elements().size(), 3u);
  // Twelve places less the three pictures of the reduced content leaves nine placeholders.
  ASSERT_EQ(screen.Grid().EmptyElements().size(), 9u);
  const auto& pictures = ManagerHandler::Instance()->PictureCollectionManager()->PicturesStates();
  // Compares addresses: a card must refer to the collection's own state object at the same index,
  // not to an equal copy.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(screen.Element(i).State(), pictures[static_cast<std::size_t>(i)].get());
  }
  // name, state, thumbnail, back, sign, glow, lock, play, coming soon
  ExpectLook(screen.Element(0), {"finished", ElementState::Show, true, false, true, true, false, false, false});
  ExpectLook(screen.Element(1), {"in progress", ElementState::CanReveal, true, true, true, false, false, true, false});
  ExpectLook(screen.Element(2), {"locked", ElementState::Locked, true, true, false, false, true, false, false});
  for (const PictureCollectionViewElement* placeholder : screen.Grid().EmptyElements()) {
    ExpectLook(*placeholder, {"placeholder", ElementState::Empty, false, true, false, false, true, false, true});
  }
  // Indices start at zero, so 11 is the twelfth element, which must be the last placeholder: three
  // cards and nine placeholders with nothing after them.
  EXPECT_EQ(screen.run->Find("PictureCollectionViewElement", 11), screen.Grid().EmptyElements().back()->GetNode());
  auto* sign = screen.Element(0).GetNode()->Find("OpenPictureButton/PictureSignObject/PictureSignImage")->GetComponent<engine::Image>();
  EXPECT_EQ(sign->sprite, pictures[0]->Data()->PictureSign());
}

// With twelve pictures a player sees on the grid how far each picture in progress is: its
// finished parts of all its parts; finished and locked cards show no count.
TEST(CollectionGridTest, APictureInProgressShowsItsFinishedPartsOnItsCard) {
  CollectionScreen screen({{"taurus", AllRevealed()},
                           {"gemini", {Revealed(), Revealed(), Playing({0}), Locked()}},
                           {"cancer", AllLocked()}});
  ASSERT_TRUE(screen.entered);
  // Returns null when the count is missing or hidden, which is how a card without progress is told
  // apart from one with an empty text. The lookup runs afresh on each call, so it can be used
  // again after the grid has been left and reopened.
  const auto progress = [&screen](int card) -> const engine::Text* {
    const engine::Node* node = screen.Element(card).GetNode()->Find("OpenPictureButton/PartsProgress");
    if (!node || !node->ActiveInHierarchy()) return nullptr;
    return node->Find("PartsProgressText")->GetComponent<engine::Text>();
  };
  ASSERT_NE(progress(1), nullptr);
  // Two of gemini's four parts are revealed. The third has one open position and does not count
  // until it is complete.
  EXPECT_EQ(progress(1)->text, "2/4");
  EXPECT_EQ(progress(0), nullptr) << "finished";
  EXPECT_EQ(progress(2), nullptr) << "locked";
  EXPECT_EQ(progress(11), nullptr) << "locked";

  // A part finished on the board counts on the card the next time the grid shows.
  ManagerHandler& registry = *ManagerHandler::Instance();
  // Taurus is finished, so the board's current part is gemini's third, the one with position 0
  // already open. The loop below tries every position, including that one.
  IPicturePartState* part = registry.JigsawPuzzleManager()->CurrentPartState();
  const int positions = static_cast<int>(part->Data()->GridData()->GridPieces().size());
  for (int position = 0; position < positions; ++position) registry.JigsawPuzzleManager()->TryRevealPuzzleAtPosition(position);
  // Waits for the popup in steps of 100, at most 100 of them, so a popup that never comes ends in
  // a failed click below rather than an endless loop.
  for (int frame = 0; frame < 100 && !screen.run->Find("CongratulationsPopup"); ++frame) screen.run->loop.Advance(100);
  screen.run->loop.Advance(300);
  ASSERT_TRUE(screen.run->Click("CloseButton"));
  screen.run->loop.Advance(1000);
  ASSERT_TRUE(screen.run->Click("BackButton"));
  screen.run->loop.Advance(100);
  ASSERT_NE(progress(1), nullptr);
  EXPECT_EQ(progress(1)->text, "3/4");
}

// Finishes every part of the current picture through the board, closing each congratulation.
void FinishCurrentPicture(CollectionScreen& screen) {
  ManagerHandler& registry = *ManagerHandler::Instance();
  IPictureState* picture = registry.PictureCollectionManager()->CurrentPicture();
  // Each pass finishes one part, and the part is fetched again because the board moves on to the
  // next. The loop ends once the collection names another picture as current, so there has to be a
  // later picture to move to.
  while (registry.PictureCollectionManager()->CurrentPicture() == picture) {
    IPicturePartState* part = registry.JigsawPuzzleManager()->CurrentPartState();
    ASSERT_NE(part, nullptr);
    const int positions = static_cast<int>(part->Data()->GridData()->GridPieces().size());
    for (int position = 0; position < positions; ++position) registry.JigsawPuzzleManager()->TryRevealPuzzleAtPosition(position);
    for (int frame = 0; frame < 100 && !screen.run->Find("CongratulationsPopup"); ++frame) screen.run->loop.Advance(100);
    // A failed assertion leaves this helper only, not the test that called it. It also ends the
    // loop, which would otherwise keep waiting for a picture that cannot advance.
    ASSERT_NE(screen.run->Find("CongratulationsPopup"), nullptr);
    screen.run->loop.Advance(300);
    ASSERT_TRUE(screen.run->Click("CloseButton"));
    screen.run->loop.Advance(1000);
  }
  // The caller goes on to click its way back to the grid, so the finishing sequence must have run
  // out by now.
  ASSERT_FALSE(GameWindow::Instance()->GetAnimationManager().IsRunning());
}

// Three taurus parts are done and the fourth is in play, so finishing a single part completes the
// picture and unlocks gemini. Gemini was seen locked when the grid first opened, and that is what
// makes the locker play on the return.
TEST(CollectionGridTest, APictureShownLockedAndSinceUnlockedPlaysTheLockerOnceAndOneInProgressNever) {
  CollectionScreen screen({{"taurus", {Revealed(), Revealed(), Revealed(), Playing(FirstPositions(3))}},
                           {"gemini", AllLocked()},
                           {"cancer", AllLocked()}});
  ASSERT_TRUE(screen.entered);
  ASSERT_EQ(screen.Element(1).CurrentState(), ElementState::Locked);
  EXPECT_FALSE(screen.Element(0).IsPlayingUnlockAnimation());

  FinishCurrentPicture(screen);
  // The finished part's sequence leaves the taurus picture open; back to the grid.
  ASSERT_TRUE(screen.run->Click("BackButton"));
  // A short step, so the check falls in the middle of the animation. The card keeps its locked
  // state while the locker plays and changes only when it ends.
  screen.run->loop.Advance(50);
  EXPECT_TRUE(screen.Element(1).IsPlayingUnlockAnimation());
  EXPECT_EQ(screen.Element(1).CurrentState(), ElementState::Locked);
  EXPECT_FALSE(screen.Element(0).IsPlayingUnlockAnimation());
  EXPECT_FALSE(screen.Element(2).IsPlayingUnlockAnimation());
  screen.run->loop.Advance(1500);
  EXPECT_FALSE(screen.Element(1).IsPlayingUnlockAnimation());
  ExpectLook(screen.Element(1), {"unlocked", ElementState::CanReveal, true, true, true, false, false, true, false});

  // Shown again, nothing plays: it is now simply in progress.
  ASSERT_TRUE(screen.run->Click("TabButton", 1));
  // The click before this left for another tab. Coming back shows the grid again without any new
  // unlock, so the animation must not repeat.
  ASSERT_TRUE(screen.OpenTab());
  EXPECT_FALSE(screen.Element(1).IsPlayingUnlockAnimation());
  EXPECT_EQ(screen.Element(1).CurrentState(), ElementState::CanReveal);
}

TEST(CollectionGridTest, ATapOnALockedCardOrAPlaceholderShakesItAndOpensNothing) {
  CollectionScreen screen({{"taurus", {Playing({}), Locked(), Locked(), Locked()}}, {"gemini", AllLocked()}, {"cancer", AllLocked()}},
                          3);
  ASSERT_TRUE(screen.entered);
  // With three pictures, index 2 is the locked cancer card and index 5 the third placeholder, as
  // placeholders begin at 3.
  for (int index : {2, 5}) {
    SCOPED_TRACE(index);
    ASSERT_TRUE(screen.run->Click("OpenPictureButton", index));
    // The element is found through its node because the grid's list of picture cards ends at index
    // 2 and would not reach the placeholder.
    const PictureCollectionViewElement& element =
        *screen.run->Find("PictureCollectionViewElement", index)->GetComponent<PictureCollectionViewElement>();
    EXPECT_TRUE(element.IsShaking());
    // Taurus is still in play, so a tapped placeholder shakes without offering the popup; that
    // takes a finished collection.
    EXPECT_EQ(screen.run->Find("ComingSoonPopup"), nullptr);
    EXPECT_EQ(screen.run->Find("PictureView"), nullptr);
    screen.run->loop.Advance(600);
  }
  // An open card opens its picture.
  ASSERT_TRUE(screen.run->Click("OpenPictureButton", 0));
  EXPECT_EQ(screen.Picture().Picture(), screen.Element(0).State());
  // The picture takes the grid's place, so the grid view can no longer be found while it is open.
  EXPECT_EQ(screen.run->Find("PictureCollectionView"), nullptr);
}

TEST(CollectionGridTest, APlaceholderAfterTheWholeCollectionOffersTheComingSoonPopupWithItsOkButton) {
  CollectionScreen screen({{"taurus", AllRevealed()}, {"gemini", AllRevealed()}, {"cancer", AllRevealed()}}, 3);
  ASSERT_TRUE(screen.entered);
  ASSERT_EQ(screen.run->Find("ComingSoonPopup"), nullptr);  // the tab press closed the storage tab's one
  // Index 4 is the second placeholder. With all three pictures finished, the same kind of tap that
  // only shook a placeholder before now opens the popup.
  ASSERT_TRUE(screen.run->Click("OpenPictureButton", 4));
  screen.run->loop.Advance(300);
  engine::Node* popup = screen.run->Find("ComingSoonPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(screen.run->Find("OkButton"), nullptr);
  ASSERT_TRUE(screen.run->Click("OkButton"));
  // Closing takes time as well, so the popup is expected to be gone only after the loop has run.
  screen.run->loop.Advance(300);
  EXPECT_EQ(screen.run->Find("ComingSoonPopup"), nullptr);
}

}  // namespace
}  // namespace game
