// The celebration of a finished part, run by the game window's animation queue: the artwork over
// the board, the collection fading in on its picture, the picture-complete effect only for a
// picture's last part, 200 ms, then the congratulations popup with the part reward. Closing it
// asks for the interstitial first; then ten coins fly from the popup's coin.
#include <gtest/gtest.h>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "game/config/BasicRemoteData.h"
#include "game/core/DataRecords.h"
#include "game/economy/CurrencyEventArgs.h"
#include "game/pictures/CollectionScreenFixture.h"
#include "game/pictures/CongratulationsPopup.h"
#include "game/pictures/IPicturePartState.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/ui/AnimationManager.h"

namespace game {
namespace {

using testing::AllLocked;
using testing::CollectionScreen;
using testing::FirstPositions;
using testing::Locked;
using testing::Playing;
using testing::Revealed;

// Upper bound for the frame-by-frame waits. When the awaited node never appears the loop ends and
// the assertion after it fails, rather than the test running forever.
constexpr std::int64_t kFrameLimit = 1000;

// Reveals every free position of the current part, as chests would.
void FinishCurrentPart() {
  // Reveals through the puzzle manager, not the part itself, so that the manager starts the
  // celebration. No frame is advanced here: the caller has to run the loop before the overlay or
  // the popup can be seen.
  IJigsawPuzzleManager& jigsaw = *ManagerHandler::Instance()->JigsawPuzzleManager();
  IPicturePartState* part = jigsaw.CurrentPartState();
  ASSERT_NE(part, nullptr);
  const int positions = static_cast<int>(part->Data()->GridData()->GridPieces().size());
  for (int position = 0; position < positions; ++position) jigsaw.TryRevealPuzzleAtPosition(position);
}

// Integer division drops the fraction of a millisecond, so 1999 microseconds read as 1. The
// difference of two readings can therefore be off by just under 1 ms.
std::int64_t NowMillis(const CollectionScreen& screen) { return screen.run->loop.clock.NowMicros() / 1000; }

// One scenario: the saved parts of the first picture, and whether finishing its current part also
// finishes the picture. The name becomes the suffix of the test's name, so it may hold only
// letters, digits and underscores.
struct FlowCase {
  const char* name;
  std::vector<PicturePartSave> taurus;
  bool completesPicture;
};

class FinishPartFlowTest : public ::testing::TestWithParam<FlowCase> {};

// Frame by frame from the last piece to the popup: when the artwork goes, what the complete effect
// does meanwhile, and when the popup shows.
TEST_P(FinishPartFlowTest, ThePopupFollowsTheArtworkAfterTheEffectOfAFinishedPictureAndTwoHundredMs) {
  const FlowCase& flow = GetParam();
  CollectionScreen screen({{"taurus", flow.taurus}, {"gemini", AllLocked()}, {"cancer", AllLocked()}});
  ASSERT_TRUE(screen.entered);
  FinishCurrentPart();
  const PictureCollectionPanel::References& panel = screen.Panel().GetReferences();
  // Minus one means not seen yet, as zero would be a valid clock reading.
  std::int64_t hidden = -1;
  std::int64_t shown = -1;
  float highestCheckMark = 0.0f;
  float largestScale = 0.0f;
  engine::Node* artwork = nullptr;
  // Steps by single frames because the gap is checked to within 50 ms and the effect's peaks would
  // be missed by larger steps. Ends with the popup or at the frame limit.
  for (int frame = 0; frame < kFrameLimit && shown < 0; ++frame) {
    screen.run->loop.scheduler.AdvanceFrames(1);
    if (engine::Node* overlay = screen.run->Find("FinishPartPanel")) artwork = overlay->Find("ElementsToMove/PartImage");
    // Stamped once, in the first frame where an artwork seen earlier is inactive while the
    // collection panel is there. Requiring the panel keeps an artwork that is inactive before the
    // collection shows from counting.
    if (hidden < 0 && artwork && screen.run->Find("PictureCollectionPanel") && !artwork->ActiveInHierarchy()) {
      hidden = NowMillis(screen);
    }
    // Both values are kept as maxima because the effect is passing: the scale is back at 1 when
    // the popup shows, so a look at the end alone could not tell whether it ever ran.
    highestCheckMark = std::max(highestCheckMark, panel.checkMark->color.a);
    largestScale = std::max(largestScale, screen.Picture().GetNode()->Transform().localScale.x);
    if (screen.run->Find("CongratulationsPopup")) shown = NowMillis(screen);
  }
  ASSERT_GE(hidden, 0);
  ASSERT_GE(shown, 0);
  // The effect takes 1300 ms and runs before the 200 ms pause. The popup is therefore due 1500 to
  // 1550 ms after the artwork goes for a finished picture, and 200 to 250 ms otherwise; the 50 ms
  // allow for times being seen only at frames.
  const std::int64_t effect = flow.completesPicture ? 1300 : 0;
  EXPECT_GE(shown - hidden, effect + 200);
  EXPECT_LE(shown - hidden, effect + 200 + 50);
  // The maximum starts at 0, so exactly 0 means the check mark was never visible in any frame, and
  // exactly 1 means it became fully opaque.
  EXPECT_EQ(highestCheckMark, flow.completesPicture ? 1.0f : 0.0f);
  if (flow.completesPicture) {
    EXPECT_GT(largestScale, 1.45f);
  } else {
    // The maximum starts at 0 here too, so exactly 1 shows that the view was at its normal size
    // and never grew.
    EXPECT_EQ(largestScale, 1.0f);
  }
  EXPECT_EQ(screen.Picture().GetNode()->Transform().localScale.x, 1.0f);
  // The view stays on the first picture in both cases, even when finishing it makes the next
  // picture current.
  EXPECT_EQ(screen.Picture().Picture(), ManagerHandler::Instance()->PictureCollectionManager()->PicturesStates()[0].get());
}

// In the first case three locked parts remain after the current one. In the second the other three
// are already revealed, which makes the current part the last.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinishPartFlowTest,
    ::testing::Values(FlowCase{"NotThePicturesLastPart", {Playing(FirstPositions(4)), Locked(), Locked(), Locked()}, false},
                      FlowCase{"ThePicturesLastPart", {Revealed(), Revealed(), Revealed(), Playing(FirstPositions(9))}, true}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST(FinishPartOverlayTest, TheArtworkFirstCoversTheBoardsPictureThenLandsOnItsPart) {
  CollectionScreen screen({{"taurus", {Playing(FirstPositions(4)), Locked(), Locked(), Locked()}},
                           {"gemini", AllLocked()},
                           {"cancer", AllLocked()}});
  ASSERT_TRUE(screen.entered);
  ASSERT_TRUE(screen.run->Click("TabButton", 0));
  // Taken before the part is finished, because afterwards the manager may name the next part as
  // current.
  const IPicturePartData* partData = ManagerHandler::Instance()->JigsawPuzzleManager()->CurrentPartState()->Data();
  FinishCurrentPart();
  // Two frames bring the overlay up while its artwork is still at the start of its way.
  screen.run->loop.scheduler.AdvanceFrames(2);
  engine::Node* overlay = screen.run->Find("FinishPartPanel");
  ASSERT_NE(overlay, nullptr);
  engine::Node* moving = overlay->Find("ElementsToMove");
  EXPECT_EQ(moving->Find("PartImage")->GetComponent<engine::Image>()->sprite, partData->PartImage());
  const engine::Node* board = GameWindow::Instance()->GetJigsawPuzzlePanel()->GetNode()->Find("InProgress/Board/Image");
  ASSERT_NE(board, nullptr);
  // A copy of the rectangle at this moment; the node itself moves on and is measured again below.
  const engine::Rect start = moving->Transform().WorldRect();
  const engine::Rect picture = board->Transform().WorldRect();
  EXPECT_NEAR(start.x, picture.x, 1.0f);
  EXPECT_NEAR(start.y, picture.y, 1.0f);
  EXPECT_NEAR(start.width, picture.width, 1.0f);
  EXPECT_NEAR(start.height, picture.height, 1.0f);

  // Once the collection fades in, the artwork lies exactly on its part of the picture.
  for (int frame = 0; frame < kFrameLimit && !screen.run->Find("PictureView"); ++frame) screen.run->loop.scheduler.AdvanceFrames(1);
  const engine::Rect landed = moving->Transform().WorldRect();
  // The target is found through the part's data, so the comparison follows the layout of the
  // picture instead of fixed coordinates.
  const engine::Rect part = screen.Panel().GetPicturePartElementObject(partData)->Transform().WorldRect();
  EXPECT_NEAR(landed.x, part.x, 1.0f);
  EXPECT_NEAR(landed.y, part.y, 1.0f);
  EXPECT_NEAR(landed.width, part.width, 1.0f);
  EXPECT_NEAR(landed.height, part.height, 1.0f);
}

TEST(CongratulationsPopupTest, ShowsThePartRewardAndClosingAsksForTheInterstitialBeforeTenCoinsFly) {
  CollectionScreen screen({{"taurus", {Playing(FirstPositions(4)), Locked(), Locked(), Locked()}},
                           {"gemini", AllLocked()},
                           {"cancer", AllLocked()}});
  ASSERT_TRUE(screen.entered);
  ManagerHandler& registry = *ManagerHandler::Instance();
  // Read from the configuration, so the test holds for whatever amount is set there.
  const int reward = registry.RemoteConfigManager()->GetBasicRemoteData().RewardAfterFinishPart();
  const int coinsBefore = registry.CurrencyManager()->BasicCurrency();
  FinishCurrentPart();
  // Checked before any frame runs: the reward is paid with the last piece and does not wait for
  // the popup.
  EXPECT_EQ(registry.CurrencyManager()->BasicCurrency(), coinsBefore + reward);
  for (int frame = 0; frame < kFrameLimit && !screen.run->Find("CongratulationsPopup"); ++frame) {
    screen.run->loop.scheduler.AdvanceFrames(1);
  }
  engine::Node* node = screen.run->Find("CongratulationsPopup");
  ASSERT_NE(node, nullptr);
  auto* popup = node->GetComponent<CongratulationsPopup>();
  // Noted as the popup opens: the coins leave from where its coin was then.
  const engine::Vec2 coinAt = popup->CurrencyAnimationStartPosition();
  EXPECT_TRUE(node->Find("Panel")->Transform().ContainsWorldPoint(coinAt));
  screen.run->loop.Advance(400);
  engine::Node* rewardText = screen.run->Find("RewardText");
  ASSERT_NE(rewardText, nullptr);
  EXPECT_EQ(rewardText->GetComponent<engine::Text>()->text, std::to_string(reward));

  // What happens at the close, in order.
  std::vector<std::string> order;
  // The saved counter stands in for the interstitial request, which raises it by one. Comparing it
  // inside the close handler tells whether the request came before the close event.
  const int counterBefore = screen.run->Save().congratulationsPopupCounter;
  popup->OnClosePopup().Add([&](const void*, const EventArgs&) {
    order.push_back(screen.run->Save().congratulationsPopupCounter == counterBefore + 1 ? "closed after the interstitial"
                                                                                          : "closed before the interstitial");
  });
  std::vector<int> amounts;
  registry.CurrencyManager()->OnMoveCurrencyAnimation().Add([&](const void*, const EventArgs& args) {
    // The event passes its arguments as the base type, so the cast also checks that the right kind
    // was sent. A failed ASSERT leaves only this handler.
    const auto* move = dynamic_cast<const OnMoveCurrencyAnimationEventArgs*>(&args);
    ASSERT_NE(move, nullptr);
    order.push_back("coins fly");
    amounts.push_back(move->Amount);
    EXPECT_NEAR(move->StartAnimPosition.x, coinAt.x, 0.5f);
    EXPECT_NEAR(move->StartAnimPosition.y, coinAt.y, 0.5f);
  });
  ASSERT_TRUE(screen.run->Click("CloseButton"));
  screen.run->loop.Advance(100);
  // Comparing the whole list checks the order and also that neither event fired twice.
  EXPECT_EQ(order, (std::vector<std::string>{"closed after the interstitial", "coins fly"}));
  // One event carrying the amount ten, not ten events of one coin each.
  EXPECT_EQ(amounts, std::vector<int>{10});
  EXPECT_EQ(screen.run->Find("CongratulationsPopup"), nullptr);
  // The coins were paid with the part; the flight adds none.
  EXPECT_EQ(registry.CurrencyManager()->BasicCurrency(), coinsBefore + reward);
}

TEST(CongratulationsPopupTest, ClosedThroughTheBackdropTheSequenceStillEnds) {
  CollectionScreen screen({{"taurus", {Playing(FirstPositions(4)), Locked(), Locked(), Locked()}},
                           {"gemini", AllLocked()},
                           {"cancer", AllLocked()}});
  ASSERT_TRUE(screen.entered);
  FinishCurrentPart();
  for (int frame = 0; frame < kFrameLimit && !screen.run->Find("CongratulationsPopup"); ++frame) {
    screen.run->loop.scheduler.AdvanceFrames(1);
  }
  ASSERT_NE(screen.run->Find("CongratulationsPopup"), nullptr);
  screen.run->loop.Advance(400);
  const int counterBefore = screen.run->Save().congratulationsPopupCounter;
  // A tap on the backdrop above the popup's panel.
  screen.run->input.Click({540.0f, 1800.0f});
  screen.run->loop.Advance(1000);
  // Closing through the backdrop must go through the same counted step as the close button.
  EXPECT_EQ(screen.run->Save().congratulationsPopupCounter, counterBefore + 1);
  // The celebration waits for the popup to close, so a vanished overlay and an idle queue show
  // that this way of closing wakes it too.
  EXPECT_EQ(screen.run->Find("FinishPartPanel"), nullptr);
  EXPECT_FALSE(GameWindow::Instance()->GetAnimationManager().IsRunning());
}

// The game quitting (the popup destroyed without being closed) ends the wait instead of leaving
// the reveal sequence suspended for good.
TEST(CongratulationsPopupTest, APopupDestroyedWithoutClosingEndsItsWaitAsCancelled) {
  CollectionScreen screen({{"taurus", {Playing(FirstPositions(4)), Locked(), Locked(), Locked()}},
                           {"gemini", AllLocked()},
                           {"cancer", AllLocked()}});
  ASSERT_TRUE(screen.entered);
  FinishCurrentPart();
  for (int frame = 0; frame < kFrameLimit && !screen.run->Find("CongratulationsPopup"); ++frame) {
    screen.run->loop.scheduler.AdvanceFrames(1);
  }
  engine::Node* node = screen.run->Find("CongratulationsPopup");
  ASSERT_NE(node, nullptr);
  // A wait of the test's own, taken while the popup still exists and seen to be pending, so that
  // its later completion can only come from the destruction.
  engine::Task<> wait = node->GetComponent<CongratulationsPopup>()->WaitForClose();
  EXPECT_FALSE(wait.IsCompleted());
  node->Destroy();
  // One frame lets the destruction take effect and the waiting tasks resume.
  screen.run->loop.scheduler.AdvanceFrames(1);
  ASSERT_TRUE(wait.IsCompleted());
  // Result rethrows what ended the task. It is asked only after IsCompleted has been asserted, and
  // a cancellation is expected here, not a normal close.
  EXPECT_THROW(wait.Result(), engine::OperationCanceled);
  // The reveal sequence has to end on the cancellation as well, or the animation queue would still
  // count as running.
  EXPECT_FALSE(GameWindow::Instance()->GetAnimationManager().IsRunning());
}

}  // namespace
}  // namespace game
