// The overlay drawn above the game window while the first-time tutorial runs (a scene component):
// one prepared object per step, the pointing hand and a blocker that catches all input between
// steps. Exactly one step object shows at a time; ResetSteps hides them all again.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/core/PieceTypes.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class AUiBasicTutorialStep;
class ChestQueue;
class ChestRewards;
class HelpingHand;
class UiStepWithMove;
class UiStepWithTap;

class TutorialUi : public engine::Component {
 public:
  static constexpr const char* kTag = "[TutorialUi] ";

  // Scene content, made by BuildTutorialUi.
  struct View {
    HelpingHand* helpingHand = nullptr;
    engine::Node* globalBlocker = nullptr;
    UiStepWithTap* step1_1 = nullptr;
    UiStepWithMove* step2_1 = nullptr;
    engine::Node* step2_2 = nullptr;
    AUiBasicTutorialStep* step3_1 = nullptr;
    AUiBasicTutorialStep* step3_2 = nullptr;
    AUiBasicTutorialStep* step3_3 = nullptr;
    UiStepWithTap* step4_1 = nullptr;
    engine::Node* step4_2 = nullptr;
    UiStepWithTap* step5_1 = nullptr;
    UiStepWithMove* step6_1 = nullptr;
    AUiBasicTutorialStep* step6_2 = nullptr;
    engine::Node* step7_0 = nullptr;
    UiStepWithTap* step7_1 = nullptr;
    engine::Node* step8_1 = nullptr;
    engine::Node* step8_2 = nullptr;
    engine::Node* step8_2Circle = nullptr;
    engine::Node* step9_1 = nullptr;
    std::array<engine::Node*, 5> step9_1Circles{};
    engine::Text* step9_1BubbleText = nullptr;
    UiStepWithTap* step10_1 = nullptr;
    engine::Node* step10_2 = nullptr;
    // Its message, worded for the pieces the opened chest shows: one, or more.
    engine::Text* step10_2Text = nullptr;
    std::string step10_2OnePiece;
    std::string step10_2Pieces;
    UiStepWithTap* step11_1 = nullptr;
    UiStepWithTap* step12_1 = nullptr;
    engine::Node* step12_1Hold = nullptr;
    engine::Node* step12_1Release = nullptr;
  };

  TutorialUi() = default;
  explicit TutorialUi(View view) : view_(view) {}

  // Hides everything and turns the blocker on (the overlay's state when it is made).
  void Awake() override;
  // Keeps the hand on the shown step's target when the target appears late or moves.
  void LateUpdate(const engine::FrameInfo& frame) override;

  // The puzzle panel's chest queue (its reward screen comes with it); given by the scene builder.
  void SetChestQueue(ChestQueue* chestQueue) { _chestQueue = chestQueue; }
  const View& GetView() const { return view_; }

  // The puzzle tab's reward screen and chest queue (for the steps that hold or restrict them).
  virtual ChestRewards* GetChestRewards() const;
  virtual ChestQueue* GetChestQueue() const;

  // Hides the hand and every step, and turns the global blocker on.
  virtual void ResetSteps();
  virtual void StopAnimation();

  virtual void TurnOnStep1_1();
  virtual void TurnOnStep2_1();
  virtual void TurnOnStep2_2();
  virtual void TurnOnStep3_1();
  virtual void TurnOnStep3_2();
  virtual void TurnOnStep3_3();
  virtual void TurnOnStep4_1();
  virtual void TurnOnStep4_2();
  virtual void TurnOnStep5_1();
  virtual void TurnOnStep6_1();
  virtual void TurnOnStep6_2();
  // The steps that wait for their continue button return the object shown (the button is the
  // first one found in it or below it).
  virtual engine::Node* TurnOnStep7_0();
  virtual void TurnOnStep7_1();
  virtual engine::Node* TurnOnStep8_1();
  // Places the highlight circle at `circlePosition` (canvas), then shows the step.
  virtual engine::Node* TurnOnStep8_2(engine::Vec2 circlePosition);
  virtual engine::Node* TurnOnStep9_1();
  virtual void TurnOnStep10_1();
  virtual engine::Node* TurnOnStep10_2();
  virtual void TurnOnStep11_1();
  virtual void TurnOnStep12_1();
  virtual void SetStep9_1CirclePosition(PieceRarity rarity, engine::Vec2 circlePosition);
  virtual void SetStep9_1TextBubble(const std::string& text);
  virtual void TurnOnStep12_1ChangeTexts();

 private:
  // Shows one step object and takes the blocker away.
  void TurnOnStep(engine::Node* step);
  void TurnOnStep(AUiBasicTutorialStep* uiStep);
  void TurnOnStepWithTapAnimation(UiStepWithTap* step);
  void TurnOnStepWithDoubleTapAnimation(UiStepWithTap* step);
  void TurnOnStepWithHoldAnimation(UiStepWithTap* step);
  void TurnOnStepWithMoveAnimation(UiStepWithMove* step);
  void HideBlocker();
  // The gesture of the shown step, replayed from where its target now is.
  void PlayGesture();

  View view_;
  // The step whose gesture the hand plays (none between steps or for a step without a gesture).
  AUiBasicTutorialStep* gestureStep_ = nullptr;
  int gesture_ = 0;  // HelpingHand::GestureKind
  engine::Vec2 gestureFrom_{};
  engine::Vec2 gestureTo_{};
  ChestQueue* _chestQueue = nullptr;
};

}  // namespace game
