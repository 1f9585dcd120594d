// The overlay drawn above the game window while the first-time tutorial runs (a scene component):
// one prepared object per step, the pointing hand and a blocker that catches all input between
// steps. Exactly one step object shows at a time; ResetSteps hides them all again.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/core/PieceTypes.h"

namespace engine {
class Node;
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
};

}  // namespace game
