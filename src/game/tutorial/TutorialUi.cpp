/*
 * Switches the tutorial overlay from one step to the next and keeps the pointing hand on the shown
 * step's target. ResetSteps hides the steps and raises the blocker, then a TurnOnStep call shows
 * one step and lowers the blocker. Showing a step does not hide the previous one, so ResetSteps
 * has to run in between. Steps with a gesture also record it in gestureStep_ and gesture_, which
 * PlayGesture uses to start the hand and LateUpdate uses to restart it when the target shifts.
 */
#include "game/tutorial/TutorialUi.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/puzzle/ChestQueue.h"
#include "game/puzzle/ChestRewards.h"
#include "game/tutorial/AUiBasicTutorialStep.h"
#include "game/tutorial/HelpingHand.h"

namespace game {
namespace {

// Null is accepted here and in TurnOff, so ResetSteps can run through a View that is only partly
// filled.
void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void TurnOff(AUiBasicTutorialStep* step) {
  if (step) step->TurnOffStep();
}

}  // namespace

void TutorialUi::Awake() { ResetSteps(); }

ChestRewards* TutorialUi::GetChestRewards() const { return _chestQueue ? _chestQueue->GetChestRewards() : nullptr; }
ChestQueue* TutorialUi::GetChestQueue() const { return _chestQueue; }

void TutorialUi::ResetSteps() {
  // With no gesture step LateUpdate returns early, so it cannot start the hand again after the
  // reset.
  gestureStep_ = nullptr;
  StopAnimation();
  SetShown(view_.globalBlocker, true);
  TurnOff(view_.step1_1);
  TurnOff(view_.step2_1);
  SetShown(view_.step2_2, false);
  TurnOff(view_.step3_1);
  TurnOff(view_.step3_2);
  TurnOff(view_.step3_3);
  TurnOff(view_.step4_1);
  SetShown(view_.step4_2, false);
  TurnOff(view_.step5_1);
  TurnOff(view_.step6_1);
  TurnOff(view_.step6_2);
  SetShown(view_.step7_0, false);
  TurnOff(view_.step7_1);
  SetShown(view_.step8_1, false);
  SetShown(view_.step8_2, false);
  SetShown(view_.step9_1, false);
  TurnOff(view_.step10_1);
  SetShown(view_.step10_2, false);
  TurnOff(view_.step11_1);
  TurnOff(view_.step12_1);
}

void TutorialUi::StopAnimation() {
  if (view_.helpingHand) view_.helpingHand->StopAnimations();
}

void TutorialUi::TurnOnStep1_1() { TurnOnStepWithTapAnimation(view_.step1_1); }
void TutorialUi::TurnOnStep2_1() { TurnOnStepWithMoveAnimation(view_.step2_1); }
void TutorialUi::TurnOnStep2_2() { TurnOnStep(view_.step2_2); }
// The 3_x steps and 6_2 are built as drag steps but go through the plain TurnOnStep, so the hand
// does not play for them.
void TutorialUi::TurnOnStep3_1() { TurnOnStep(view_.step3_1); }
void TutorialUi::TurnOnStep3_2() { TurnOnStep(view_.step3_2); }
void TutorialUi::TurnOnStep3_3() { TurnOnStep(view_.step3_3); }
void TutorialUi::TurnOnStep4_1() { TurnOnStepWithDoubleTapAnimation(view_.step4_1); }
void TutorialUi::TurnOnStep4_2() { TurnOnStep(view_.step4_2); }
void TutorialUi::TurnOnStep5_1() { TurnOnStepWithTapAnimation(view_.step5_1); }
void TutorialUi::TurnOnStep6_1() { TurnOnStepWithMoveAnimation(view_.step6_1); }
void TutorialUi::TurnOnStep6_2() { TurnOnStep(view_.step6_2); }

engine::Node* TutorialUi::TurnOnStep7_0() {
  TurnOnStep(view_.step7_0);
  return view_.step7_0;
}

void TutorialUi::TurnOnStep7_1() { TurnOnStepWithDoubleTapAnimation(view_.step7_1); }

engine::Node* TutorialUi::TurnOnStep8_1() {
  TurnOnStep(view_.step8_1);
  return view_.step8_1;
}

engine::Node* TutorialUi::TurnOnStep8_2(engine::Vec2 circlePosition) {
  // The circle is placed before the step is shown so that it does not appear at its former spot
  // first. The hole in the step's dimming is taken from this same node.
  if (view_.step8_2Circle) view_.step8_2Circle->Transform().SetWorldPosition(circlePosition);
  TurnOnStep(view_.step8_2);
  return view_.step8_2;
}

engine::Node* TutorialUi::TurnOnStep9_1() {
  TurnOnStep(view_.step9_1);
  return view_.step9_1;
}

void TutorialUi::TurnOnStep10_1() { TurnOnStepWithDoubleTapAnimation(view_.step10_1); }

engine::Node* TutorialUi::TurnOnStep10_2() {
  if (view_.step10_2Text) {
    const ChestRewards* rewards = GetChestRewards();
    // Exactly one shown piece picks the singular text; 0, 3 or a missing reward screen picks the
    // plural.
    const bool onePiece = rewards && rewards->ShownPieces() == 1;
    view_.step10_2Text->SetText(onePiece ? view_.step10_2OnePiece : view_.step10_2Pieces);
  }
  TurnOnStep(view_.step10_2);
  return view_.step10_2;
}

void TutorialUi::TurnOnStep11_1() { TurnOnStepWithTapAnimation(view_.step11_1); }

void TutorialUi::TurnOnStep12_1() {
  TurnOnStepWithHoldAnimation(view_.step12_1);
  // ResetSteps leaves these two labels alone, so showing the step again after
  // TurnOnStep12_1ChangeTexts has to put the hold text back here.
  SetShown(view_.step12_1Hold, true);
  SetShown(view_.step12_1Release, false);
}

void TutorialUi::SetStep9_1CirclePosition(PieceRarity rarity, engine::Vec2 circlePosition) {
  // An earlier call may have left another rarity's circle on, so all are cleared before one is
  // chosen.
  for (engine::Node* circle : view_.step9_1Circles) SetShown(circle, false);
  const int index = static_cast<int>(rarity);
  // Five circles make 0 to 4 valid. A value of 5 is logged and leaves every circle hidden, while
  // the step itself is unaffected.
  if (index < 0 || index >= static_cast<int>(view_.step9_1Circles.size())) {
    engine::Log::Warning(std::string(kTag) + "No highlight circle for rarity " + std::to_string(index));
    return;
  }
  engine::Node* circle = view_.step9_1Circles[static_cast<std::size_t>(index)];
  if (!circle) return;
  circle->Transform().SetWorldPosition(circlePosition);
  circle->SetActive(true);
}

void TutorialUi::SetStep9_1TextBubble(const std::string& text) {
  if (view_.step9_1BubbleText) view_.step9_1BubbleText->SetText(text);
}

void TutorialUi::TurnOnStep12_1ChangeTexts() {
  SetShown(view_.step12_1Hold, false);
  SetShown(view_.step12_1Release, true);
}

void TutorialUi::TurnOnStep(engine::Node* step) {
  if (!step) {
    // The player must never be left behind the blocker with nothing to do.
    engine::Log::Warning(std::string(kTag) + "A step object is missing from the overlay; the game is left open");
    HideBlocker();
    return;
  }
  // The step goes up before the blocker comes down, so its own dimming is already in place when
  // the blocker stops catching input.
  step->SetActive(true);
  HideBlocker();
}

void TutorialUi::TurnOnStep(AUiBasicTutorialStep* uiStep) {
  if (!uiStep) {
    // The player must never be left behind the blocker with nothing to do.
    engine::Log::Warning(std::string(kTag) + "A step object is missing from the overlay; the game is left open");
    HideBlocker();
    return;
  }
  uiStep->TurnOnStep();
  HideBlocker();
}

// The gesture fields are set before PlayGesture because it reads them. With a null step,
// TurnOnStep logs and opens the game, and PlayGesture then returns without moving the hand. The
// three variants below work the same way.
void TutorialUi::TurnOnStepWithTapAnimation(UiStepWithTap* step) {
  TurnOnStep(step);
  gestureStep_ = step;
  // Stored as an int because the header only forward-declares HelpingHand, and its nested enum
  // cannot be named without the full class.
  gesture_ = static_cast<int>(HelpingHand::GestureKind::Tap);
  PlayGesture();
}

void TutorialUi::TurnOnStepWithDoubleTapAnimation(UiStepWithTap* step) {
  TurnOnStep(step);
  gestureStep_ = step;
  gesture_ = static_cast<int>(HelpingHand::GestureKind::DoubleTap);
  PlayGesture();
}

void TutorialUi::TurnOnStepWithHoldAnimation(UiStepWithTap* step) {
  TurnOnStep(step);
  gestureStep_ = step;
  gesture_ = static_cast<int>(HelpingHand::GestureKind::Hold);
  PlayGesture();
}

void TutorialUi::TurnOnStepWithMoveAnimation(UiStepWithMove* step) {
  TurnOnStep(step);
  gestureStep_ = step;
  gesture_ = static_cast<int>(HelpingHand::GestureKind::Move);
  PlayGesture();
}

void TutorialUi::PlayGesture() {
  HelpingHand* hand = view_.helpingHand;
  AUiBasicTutorialStep* step = gestureStep_;
  if (!hand || !step) return;
  const auto kind = static_cast<HelpingHand::GestureKind>(gesture_);
  if (kind == HelpingHand::GestureKind::Move) {
    // The positions used are remembered as the baseline that LateUpdate measures movement against.
    gestureFrom_ = step->GetStartMovePosition();
    gestureTo_ = step->GetStopMovePosition();
    hand->StartMoveAnimation(gestureFrom_, gestureTo_);
    return;
  }
  // Tap, double tap and hold have a single point, so both ends of the baseline are set to it.
  gestureFrom_ = gestureTo_ = step->GetTapPosition();
  if (kind == HelpingHand::GestureKind::Tap) hand->StartTapAnimation(gestureFrom_);
  if (kind == HelpingHand::GestureKind::DoubleTap) hand->StartDoubleTapAnimation(gestureFrom_);
  if (kind == HelpingHand::GestureKind::Hold) hand->StartHoldAnimation(gestureFrom_);
}

void TutorialUi::LateUpdate(const engine::FrameInfo&) {
  AUiBasicTutorialStep* step = gestureStep_;
  if (!step || !step->GetNode()->ActiveSelf() || !view_.helpingHand) return;
  step->RefreshPoints();
  const bool isMove = static_cast<HelpingHand::GestureKind>(gesture_) == HelpingHand::GestureKind::Move;
  const engine::Vec2 from = isMove ? step->GetStartMovePosition() : step->GetTapPosition();
  const engine::Vec2 to = isMove ? step->GetStopMovePosition() : from;
  // The tolerance applies to each axis separately and is measured from where the gesture last
  // started, not from the previous frame. A target drifting 0.4 a frame along x is left alone at
  // 0.4 and 0.8, and restarts the hand at 1.2.
  constexpr float kMoved = 1.0f;
  const auto far = [](engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) > kMoved || std::abs(a.y - b.y) > kMoved; };
  // Leaving a running gesture alone matters: a restart on every frame would hold the hand at the
  // beginning of its animation.
  if (!far(from, gestureFrom_) && !far(to, gestureTo_)) return;
  // The target turned up or moved: the gesture starts again from there.
  view_.helpingHand->StopAnimations();
  // Playing again also stores the new positions, so a target that now stays still causes no
  // further restart.
  PlayGesture();
}

void TutorialUi::HideBlocker() { SetShown(view_.globalBlocker, false); }

}  // namespace game
