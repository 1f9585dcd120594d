/*
 * Drives the tutorial overlay one step operation at a time and checks what it shows, where its
 * hand and holes point, and which node a tap would reach. The fixture boots the game with the
 * tutorial already completed and adds an overlay of its own, so a step comes or goes only when a
 * test calls one of the TurnOn operations or ResetSteps. Targets are compared in world space; taps
 * are judged by the router's hit test and by whether a click sent through the input has its
 * effect. Two tests walk the table that AllSteps builds. The last test does without the fixture
 * and inspects the overlay the boot itself makes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputRouter.h"
#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/JigsawPuzzlePanel.h"
#include "game/tutorial/TutorialManager.h"
#include "engine/scene/Shade.h"
#include "game/tutorial/TutorialSpotlight.h"
#include "game/tutorial/TutorialOverlayFixture.h"

namespace game::tutorial_overlay {
namespace {

// Allows half a unit on each axis, so an expected x of 410 accepts 409.5 to 410.5. A miss is
// reported with the label and the test carries on.
void ExpectAt(engine::Vec2 actual, engine::Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.5f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.5f) << what;
}

TEST_F(TutorialOverlayTest, ANewOverlayShowsNothingButTheBlocker) {
  // No step operation has run yet: the fixture has only built the overlay and made its root
  // active.
  EXPECT_TRUE(ShownSteps().empty());
  EXPECT_TRUE(Blocker()->ActiveSelf());
  EXPECT_FALSE(Hand().GetNode()->ActiveSelf());
}

TEST_F(TutorialOverlayTest, StepAfterAResetIsShownAloneWithItsGestureOnItsTarget) {
  Ui().TurnOnStep2_1();
  // The whole list is compared, so a second step left showing would fail here as surely as a
  // missing one.
  EXPECT_EQ(ShownSteps(), std::vector<std::string>{"Step2_1"});
  EXPECT_EQ(Hand().PlayingGesture(), HelpingHand::GestureKind::Move);
  ExpectAt(Hand().GetView().startMovePoint->Transform().WorldPosition(), CellCentre(12), "drag start");
  ExpectAt(Hand().GetView().endMovePoint->Transform().WorldPosition(), CellCentre(13), "drag end");

  // Without a working reset Step2_1 would still be in the list that is compared after the next
  // step.
  Ui().ResetSteps();
  Ui().TurnOnStep4_1();
  EXPECT_EQ(ShownSteps(), std::vector<std::string>{"Step4_1"});
  EXPECT_TRUE(Hand().GetNode()->ActiveSelf());
  EXPECT_EQ(Hand().PlayingGesture(), HelpingHand::GestureKind::DoubleTap);
  ExpectAt(Hand().GetView().movePoint->Transform().WorldPosition(), CellCentre(17), "tap point");
  // The fingertip comes down on the cell within the approach.
  Advance(450);
  ExpectAt(OverlayNode("HelpingHand/Hand")->Transform().WorldPosition(), CellCentre(17), "fingertip");
}

TEST_F(TutorialOverlayTest, TapPointsAreReadWhenTheStepShows) {
  // The spin button moves after the overlay was built: the hand follows it.
  const engine::Vec2 moved = SpinButtonNode()->Transform().WorldPosition() + engine::Vec2{-30.0f, 12.0f};
  // The node is moved through its world position but compared by its world centre below. Both
  // shift by the same offset, so the check holds wherever the node's pivot lies.
  SpinButtonNode()->Transform().SetWorldPosition(moved);
  Ui().TurnOnStep5_1();
  EXPECT_EQ(Hand().PlayingGesture(), HelpingHand::GestureKind::Tap);
  ExpectAt(Hand().GetView().movePoint->Transform().WorldPosition(), SpinButtonNode()->Transform().WorldCenter(),
           "tap point");
}

TEST_F(TutorialOverlayTest, AStepShownBeforeItsTargetPointsAtItOnceItAppears) {
  // The first step shows while the game window is still opening.
  SpinButtonNode()->SetActive(false);
  // The step is shown while its target is inactive, and 100 ms pass that way, so the overlay has
  // to pick the target up later and not just at the moment of showing.
  Ui().TurnOnStep1_1();
  Advance(100);
  SpinButtonNode()->SetActive(true);
  // The overlay has these 20 ms to find the button; by then the tap point must be on it. The
  // fingertip gets a further 450 ms below, because it still has to travel there.
  Advance(20);
  const engine::Vec2 spin = SpinButtonNode()->Transform().WorldCenter();
  ExpectAt(Hand().GetView().movePoint->Transform().WorldPosition(), spin, "tap point");
  EXPECT_EQ(Hand().PlayingGesture(), HelpingHand::GestureKind::Tap);
  Advance(450);
  ExpectAt(OverlayNode("HelpingHand/Hand")->Transform().WorldPosition(), spin, "fingertip");
  auto* spotlight = Step("Step1_1")->GetComponentInChildren<TutorialSpotlight>();
  // Stops the test unless there is exactly one hole, since indexing an empty list on the next line
  // would be undefined.
  ASSERT_EQ(spotlight->Holes().size(), 1u);
  ExpectAt(spotlight->Holes()[0].Center(), spin, "hole");
}

TEST_F(TutorialOverlayTest, TheHoleFollowsATargetThatMoves) {
  Ui().TurnOnStep1_1();
  auto* spotlight = Step("Step1_1")->GetComponentInChildren<TutorialSpotlight>();
  ASSERT_NE(spotlight, nullptr);
  ASSERT_EQ(spotlight->Holes().size(), 1u);
  ExpectAt(spotlight->Holes()[0].Center(), SpinButtonNode()->Transform().WorldCenter(), "hole");
  const engine::Vec2 moved = SpinButtonNode()->Transform().WorldPosition() + engine::Vec2{0.0f, -80.0f};
  SpinButtonNode()->Transform().SetWorldPosition(moved);
  Advance(20);
  // The holes are read again after the move, not kept from before it, so the check sees the
  // current layout.
  ASSERT_EQ(spotlight->Holes().size(), 1u);
  ExpectAt(spotlight->Holes()[0].Center(), SpinButtonNode()->Transform().WorldCenter(), "hole after the move");
  engine::Node* hit = Run().router.HitTest(SpinButtonNode()->Transform().WorldCenter());
  ASSERT_NE(hit, nullptr);
  // The hit may be a child of the button, hence the subtree test. It also shows that the opening
  // lets taps through at the new place and is not merely drawn there.
  EXPECT_TRUE(hit->IsInSubtreeOf(SpinButtonNode())) << hit->Path();
}

TEST_F(TutorialOverlayTest, CircleOfStep8_2IsPlacedBeforeTheStepShows) {
  const engine::Vec2 piece{410.0f, 1230.0f};
  // The loop is not advanced in this test, so the circle, the hole and the returned object must
  // all be right as soon as this call returns.
  engine::Node* shown = Ui().TurnOnStep8_2(piece);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Name(), "Step8_2");
  ExpectAt(Ui().GetView().step8_2Circle->Transform().WorldPosition(), piece, "circle");
  // The dimming laid its hole out as the step became visible: it found the circle already there.
  auto* spotlight = shown->GetComponentInChildren<TutorialSpotlight>();
  ASSERT_NE(spotlight, nullptr);
  ASSERT_EQ(spotlight->Holes().size(), 1u);
  ExpectAt(spotlight->Holes()[0].Center(), piece, "hole");
  auto* button = shown->GetComponentInChildren<engine::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetNode()->Name(), "ContinueButton");
}

TEST_F(TutorialOverlayTest, Step9_1ShowsOnlyTheCircleOfTheRarityAsked) {
  ASSERT_NE(Ui().TurnOnStep9_1(), nullptr);
  const auto& circles = Ui().GetView().step9_1Circles;
  for (int rarity = 0; rarity < kPieceRarityCount; ++rarity) {
    // Gives each rarity its own x, 300, 350, 400 and so on, so a circle left at the place of the
    // previous rarity fails the position check.
    const engine::Vec2 place{300.0f + 50.0f * static_cast<float>(rarity), 1200.0f};
    Ui().SetStep9_1CirclePosition(static_cast<PieceRarity>(rarity), place);
    // Goes over all the circles on each pass: the one asked for must come on and the one from the
    // pass before must go off.
    for (int i = 0; i < kPieceRarityCount; ++i)
      EXPECT_EQ(circles[static_cast<std::size_t>(i)]->ActiveSelf(), i == rarity) << "rarity " << rarity << " circle " << i;
    ExpectAt(circles[static_cast<std::size_t>(rarity)]->Transform().WorldPosition(), place, "circle");
  }
  // The count is one past the last valid rarity. Such a value must match no circle and hide them
  // all, without reaching beyond the end of the list.
  Ui().SetStep9_1CirclePosition(static_cast<PieceRarity>(kPieceRarityCount), {0.0f, 0.0f});
  for (engine::Node* circle : circles) EXPECT_FALSE(circle->ActiveSelf());

  Ui().SetStep9_1TextBubble("Rare - blue\n3 stars");
  EXPECT_EQ(Ui().GetView().step9_1BubbleText->text, "Rare - blue\n3 stars");
  // The circles and the bubble keep their state through a reset; only the step goes.
  Ui().SetStep9_1CirclePosition(PieceRarity::RARITY_2, {500.0f, 1100.0f});
  Ui().ResetSteps();
  // RARITY_2 is the second circle, index 1. Its own flag is read because its step is now hidden,
  // so ActiveInHierarchy would be false whatever the circle's state.
  EXPECT_TRUE(circles[1]->ActiveSelf());
  EXPECT_FALSE(Step("Step9_1")->ActiveSelf());
}

TEST_F(TutorialOverlayTest, HoldAndReleaseTextsOfStep12_1) {
  Ui().TurnOnStep12_1();
  EXPECT_EQ(Hand().PlayingGesture(), HelpingHand::GestureKind::Hold);
  // Unlike the circles of step 9.1, the texts are checked through the hierarchy: they have to be
  // visible on screen, which also needs the step itself to be on.
  EXPECT_TRUE(Ui().GetView().step12_1Hold->ActiveInHierarchy());
  EXPECT_FALSE(Ui().GetView().step12_1Release->ActiveInHierarchy());
  // Swaps the texts within the step that is already showing, so no reset comes between the two
  // calls.
  Ui().TurnOnStep12_1ChangeTexts();
  EXPECT_FALSE(Ui().GetView().step12_1Hold->ActiveInHierarchy());
  EXPECT_TRUE(Ui().GetView().step12_1Release->ActiveInHierarchy());
}

// Every step operation, with the object it must show.
struct StepCase {
  // Name of the object under "Steps"; compared with the shown steps and, where there is one, with
  // the returned node.
  const char* step;
  // Runs the operation on the overlay passed in, so the same table serves both the fixture's
  // overlay and a bare one.
  std::function<engine::Node*(TutorialUi&)> show;
  // Tells an operation that returns nothing, whose wrapper yields null, from one that must hand
  // back its step object with a continue button in it.
  bool returnsObject;
};

// Wraps operations of different signatures into one callable form. Those returning void go through
// `plain`, which answers null; those returning their step object go through `object`; Step8_2 has
// its own lambda because it needs a position for its circle. A step operation added to the overlay
// is covered by the table tests only once it has a row here.
std::vector<StepCase> AllSteps() {
  auto plain = [](void (TutorialUi::*op)()) {
    return [op](TutorialUi& ui) -> engine::Node* {
      (ui.*op)();
      return nullptr;
    };
  };
  auto object = [](engine::Node* (TutorialUi::*op)()) { return [op](TutorialUi& ui) { return (ui.*op)(); }; };
  return {
      {"Step1_1", plain(&TutorialUi::TurnOnStep1_1), false},   {"Step2_1", plain(&TutorialUi::TurnOnStep2_1), false},
      {"Step2_2", plain(&TutorialUi::TurnOnStep2_2), false},   {"Step3_1", plain(&TutorialUi::TurnOnStep3_1), false},
      {"Step3_2", plain(&TutorialUi::TurnOnStep3_2), false},   {"Step3_3", plain(&TutorialUi::TurnOnStep3_3), false},
      {"Step4_1", plain(&TutorialUi::TurnOnStep4_1), false},   {"Step4_2", plain(&TutorialUi::TurnOnStep4_2), false},
      {"Step5_1", plain(&TutorialUi::TurnOnStep5_1), false},   {"Step6_1", plain(&TutorialUi::TurnOnStep6_1), false},
      {"Step6_2", plain(&TutorialUi::TurnOnStep6_2), false},   {"Step7_0", object(&TutorialUi::TurnOnStep7_0), true},
      {"Step7_1", plain(&TutorialUi::TurnOnStep7_1), false},   {"Step8_1", object(&TutorialUi::TurnOnStep8_1), true},
      {"Step8_2", [](TutorialUi& ui) { return ui.TurnOnStep8_2({540.0f, 1200.0f}); }, true},
      {"Step9_1", object(&TutorialUi::TurnOnStep9_1), true},   {"Step10_1", plain(&TutorialUi::TurnOnStep10_1), false},
      {"Step10_2", object(&TutorialUi::TurnOnStep10_2), true}, {"Step11_1", plain(&TutorialUi::TurnOnStep11_1), false},
      {"Step12_1", plain(&TutorialUi::TurnOnStep12_1), false},
  };
}

TEST_F(TutorialOverlayTest, TheBlockerIsOnExactlyWhenNoStepShows) {
  // Each pass ends with a reset, so every step starts from the blocked, empty state that the
  // fixture's new overlay also has.
  for (const StepCase& step : AllSteps()) {
    engine::Node* returned = step.show(Ui());
    EXPECT_EQ(ShownSteps(), std::vector<std::string>{step.step});
    EXPECT_FALSE(Blocker()->ActiveSelf()) << step.step;
    if (step.returnsObject) {
      // A null here ends the whole test, as the lines below dereference the object; the steps
      // after it are then not tried.
      ASSERT_NE(returned, nullptr) << step.step;
      EXPECT_EQ(returned->Name(), step.step);
      auto* button = returned->GetComponentInChildren<engine::Button>();
      ASSERT_NE(button, nullptr) << step.step;
      EXPECT_EQ(button->GetNode()->Name(), "ContinueButton") << step.step;
    }
    Ui().ResetSteps();
    EXPECT_TRUE(ShownSteps().empty()) << step.step;
    EXPECT_TRUE(Blocker()->ActiveSelf()) << step.step;
    EXPECT_FALSE(Hand().GetNode()->ActiveSelf()) << step.step;
  }
}

TEST_F(TutorialOverlayTest, AnOverlayWithoutItsSceneContentSaysSoAndShowsNothing) {
  // A component on an empty node has none of the children or references that the builder provides,
  // which is the case under test.
  engine::Node* node = Ui().GetNode()->Parent()->AddChild("BareTutorialUi");
  auto* bare = node->AddComponent<TutorialUi>();
  engine::ScopedLogCapture log;
  for (const StepCase& step : AllSteps()) {
    // Null is expected of every row here, including those whose operation normally returns an
    // object.
    EXPECT_EQ(step.show(*bare), nullptr) << step.step;
    bare->ResetSteps();
  }
  // The count is exact: 20 operations and 20 resets must give 20 warnings, one for each row, so a
  // reset that also warned would break it.
  EXPECT_EQ(log->Count(engine::LogLevel::Warning, "[TutorialUi] "), static_cast<int>(AllSteps().size()));
  EXPECT_EQ(bare->GetChestQueue(), nullptr);
  EXPECT_EQ(bare->GetChestRewards(), nullptr);
}

TEST_F(TutorialOverlayTest, TheBlockerCatchesAClickOnTheSpinButton) {
  ASSERT_TRUE(Blocker()->ActiveInHierarchy());
  EXPECT_EQ(Run().router.HitTest(SpinButtonNode()->Transform().WorldCenter()), Blocker());
  // Comes before the key presses because they count on the mouse being over the button, where this
  // click leaves it.
  Run().input.ClickNode(SpinButtonNode());
  Advance(100);
  EXPECT_FALSE(Slots().IsSpinning());
  // Nor does the Space key with the mouse over the button.
  Run().scene.Keys().KeyDown(engine::Key::Space);
  Advance(50);
  Run().scene.Keys().KeyUp(engine::Key::Space);
  Advance(100);
  EXPECT_FALSE(Slots().IsSpinning());
  // The control: without the blocker the same key spins.
  Blocker()->SetActive(false);
  Run().scene.Keys().KeyDown(engine::Key::Space);
  Advance(50);
  Run().scene.Keys().KeyUp(engine::Key::Space);
  Advance(50);
  // Proves that the key does start a spin in this setup; otherwise the check before it would also
  // pass if Space had no effect at all.
  EXPECT_TRUE(Slots().IsSpinning());
}

TEST_F(TutorialOverlayTest, WithStep1_1ShownTheSpinButtonTakesTheClick) {
  Ui().TurnOnStep1_1();
  // Beside the hole the dimming takes taps; in it the spin button does.
  EXPECT_EQ(Run().router.HitTest(CellCentre(12))->Name(), "Dimming");
  Run().input.ClickNode(SpinButtonNode());
  Advance(50);
  EXPECT_TRUE(Slots().IsSpinning());
}

TEST_F(TutorialOverlayTest, AStepThatWaitsForItsButtonBlocksTheGameButNotTheButton) {
  engine::Node* step = Ui().TurnOnStep7_0();
  ASSERT_NE(step, nullptr);
  // This step waits for its continue button, so a click on the spin button must not get through.
  Run().input.ClickNode(SpinButtonNode());
  Advance(50);
  EXPECT_FALSE(Slots().IsSpinning());

  auto* button = step->GetComponentInChildren<engine::Button>();
  ASSERT_NE(button, nullptr);
  // Taken before the click below, because it waits for the next click and would miss one already
  // made.
  engine::Task<> click = button->NextClick();
  Advance(300);  // the bubble has popped up
  ASSERT_TRUE(Run().Click("ContinueButton"));
  EXPECT_TRUE(click.IsCompleted());
}

TEST_F(TutorialOverlayTest, AMissingTargetLeavesTheGameOpen) {
  // The puzzle tab is not shown, so the queue's centred chest is not on screen.
  Ui().TurnOnStep10_1();
  auto* spotlight = Step("Step10_1")->GetComponentInChildren<TutorialSpotlight>();
  ASSERT_NE(spotlight, nullptr);
  // The step is on but has nothing to point at, so it opens no hole.
  EXPECT_TRUE(spotlight->Holes().empty());
  Run().input.ClickNode(SpinButtonNode());
  Advance(50);
  // With no hole to tap through, a dimming that still took taps would shut the player out of the
  // game. The click must therefore reach the spin button, unlike in the step that waits for its
  // own button.
  EXPECT_TRUE(Slots().IsSpinning());
}

// Each step opens one hole per target, in the target's own shape: what lies between the targets
// (or outside a round target's circle) stays dimmed and takes no taps.
TEST_F(TutorialOverlayTest, MergeStepsOpenAHoleOverEachOpenCellOnly) {
  struct Case {
    const char* step;
    std::function<void(TutorialUi&)> show;
    // Cells that must have a hole each; the size of this list is also the expected number of
    // holes.
    std::vector<int> open;
    std::vector<int> shut;  // cells between the open ones, inside their bounding box
  };
  // Counting five cells to a row, cells 7, 11, 12 and 13 span two rows and three columns, a box
  // that also contains 6 and 8. A single hole over that box would open those two as well, which
  // the `shut` lists catch.
  const Case cases[] = {
      {"Step3_2", [](TutorialUi& ui) { ui.TurnOnStep3_2(); }, {7, 11, 12, 13}, {6, 8}},
      {"Step3_3", [](TutorialUi& ui) { ui.TurnOnStep3_3(); }, {7, 11, 12, 13, 17}, {6, 8, 16, 18}},
      {"Step6_2", [](TutorialUi& ui) { ui.TurnOnStep6_2(); }, {7, 10, 11, 12, 13, 17, 22}, {6, 8, 15, 16, 21}},
  };
  for (const Case& look : cases) {
    look.show(Ui());
    auto* spotlight = Step(look.step)->GetComponentInChildren<TutorialSpotlight>();
    ASSERT_NE(spotlight, nullptr) << look.step;
    // The count alone does not say where the holes are; the hit tests below tie them to the cells.
    EXPECT_EQ(spotlight->Holes().size(), look.open.size()) << look.step;
    for (int cell : look.open) {
      engine::Node* hit = Run().router.HitTest(CellCentre(cell));
      ASSERT_NE(hit, nullptr) << look.step << " cell " << cell;
      EXPECT_TRUE(hit->IsInSubtreeOf(Storage().Cell(cell)->GetNode())) << look.step << " cell " << cell << ": " << hit->Path();
    }
    for (int cell : look.shut) {
      engine::Node* hit = Run().router.HitTest(CellCentre(cell));
      ASSERT_NE(hit, nullptr) << look.step << " cell " << cell;
      EXPECT_EQ(hit->Name(), "Dimming") << look.step << " cell " << cell;
    }
    // Takes this step's dimming away, which could otherwise be the node hit while the next step is
    // examined.
    Ui().ResetSteps();
  }
}

TEST_F(TutorialOverlayTest, TheChestMergeHoleKeepsOffTheStorageTab) {
  Ui().TurnOnStep6_1();
  auto* spotlight = Step("Step6_1")->GetComponentInChildren<TutorialSpotlight>();
  ASSERT_NE(spotlight, nullptr);
  const engine::Rect tab = TabNode(PanelType::Storage)->Transform().WorldRect();
  ASSERT_EQ(spotlight->Holes().size(), 2u);
  // Compares the hole's smallest y with the tab's largest, strictly, so even a shared edge fails.
  for (const engine::Rect& hole : spotlight->Holes()) EXPECT_GT(hole.y, tab.Max().y) << "a hole reaches the tab bar";
  // A point 4 units inside the tab's edge on the side of the holes: it must still be dimmed.
  EXPECT_EQ(Run().router.HitTest({tab.Center().x, tab.Max().y - 4.0f})->Name(), "Dimming");
}

TEST_F(TutorialOverlayTest, TheCommonPieceHoleIsTheCircleItself) {
  const engine::Vec2 piece{410.0f, 1230.0f};
  Ui().TurnOnStep8_2(piece);
  const engine::Rect circle = Ui().GetView().step8_2Circle->Transform().WorldRect();
  auto* spotlight = Step("Step8_2")->GetComponentInChildren<TutorialSpotlight>();
  ASSERT_EQ(spotlight->Holes().size(), 1u);
  EXPECT_NEAR(spotlight->Holes()[0].width, circle.width, 0.5f) << "the hole runs past the circle";
  const auto* shade = Step("Step8_2")->GetComponentInChildren<engine::Shade>();
  ASSERT_NE(shade, nullptr);
  // InHole works in the shade's local coordinates, so the canvas point is converted first.
  const engine::Vec2 centre = shade->Transform().CanvasToLocal(piece);
  EXPECT_TRUE(shade->InHole(centre));
  // Inside the circle's square but beyond its rim.
  const float reach = circle.width * 0.5f * 0.9f;
  // The offset is 0.45 of the width on each axis. For a circle 100 wide that is 45 and 45: within
  // the square's half side of 50, but about 64 from the centre and so beyond the radius of 50. A
  // square hole would fail here.
  EXPECT_FALSE(shade->InHole(shade->Transform().CanvasToLocal(piece + engine::Vec2{reach, reach})));
}

// The boot's own overlay: built inactive above the game window, given to the tutorial, and
// holding the puzzle tab's chest queue.
TEST(TutorialOverlayBootTest, TheBootBuildsTheOverlayAndHandsItToTheTutorial) {
  testing::ShellRun run;
  // Stops at the play button, before the tutorial is started, so the overlay is seen as the boot
  // leaves it.
  ASSERT_TRUE(run.BootToPlay());
  auto* manager = run.scene.Root()->GetComponentInChildren<TutorialManager>(true);
  ASSERT_NE(manager, nullptr);
  TutorialUi* ui = manager->GetTutorialUi();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->GetNode()->ActiveSelf());
  // The blocker's own flag is on although the overlay's root is off, so it covers the game as soon
  // as the root is activated.
  EXPECT_TRUE(ui->GetView().globalBlocker->ActiveSelf());
  GameWindow* window = GameWindow::Instance();
  ASSERT_NE(window, nullptr);
  ChestQueue* queue = window->GetJigsawPuzzlePanel()->GetReferences().chestQueue;
  // Compares pointers: the overlay must hold the very queue of the puzzle tab, not another one.
  EXPECT_EQ(ui->GetChestQueue(), queue);
  EXPECT_EQ(ui->GetChestRewards(), queue->GetChestRewards());
  // Drawn above the game window and below the popup layer.
  engine::Node* parent = window->GetNode()->Parent();
  // Sibling indices can be compared only among children of one parent, so this is settled before
  // the order is checked.
  ASSERT_EQ(ui->GetNode()->Parent(), parent);
  EXPECT_GT(ui->GetNode()->SiblingIndex(), window->GetNode()->SiblingIndex());
  engine::Node* popups = parent->Find("PopupManager");
  ASSERT_NE(popups, nullptr);
  EXPECT_LT(ui->GetNode()->SiblingIndex(), popups->SiblingIndex());
}

}  // namespace
}  // namespace game::tutorial_overlay
