// The tutorial overlay's step objects that the hand points from (scene components). A step object
// knows its gesture points; each time it is turned on it first places them on its targets in the
// game window as they stand then, so that the hand lands on the real spin button, cell or chest.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/tutorial/TutorialTarget.h"

namespace engine {
class Node;
}

namespace game {

class AUiBasicTutorialStep : public engine::Component {
 public:
  static constexpr const char* kTag = "[TutorialUi] ";

  // Places the points on the targets, then activates the step's object.
  void TurnOnStep();
  void TurnOffStep();
  // Places the points on the targets again (a target that appeared or moved since the step
  // showed); quiet when a target is still missing.
  void RefreshPoints() {
    reportMissing_ = false;
    PlaceOnTargets();
    reportMissing_ = true;
  }

  // Canvas (world) points of the gesture.
  virtual engine::Vec2 GetTapPosition() const = 0;
  virtual engine::Vec2 GetStartMovePosition() const = 0;
  virtual engine::Vec2 GetStopMovePosition() const = 0;

 protected:
  virtual void PlaceOnTargets() = 0;
  // Moves `point` to the centre of the target; a target not on screen leaves it where it was.
  void PlacePoint(engine::Node* point, const TutorialTarget& target) const;
  static engine::Vec2 PointOf(const engine::Node* point);

 private:
  bool reportMissing_ = true;
};

// A step that points at one place (tap, double tap, hold).
class UiStepWithTap final : public AUiBasicTutorialStep {
 public:
  UiStepWithTap(engine::Node* tapPosition, TutorialTarget target)
      : _tapPosition(tapPosition), target_(std::move(target)) {}

  engine::Vec2 GetTapPosition() const override { return PointOf(_tapPosition); }
  engine::Vec2 GetStartMovePosition() const override { return {}; }
  engine::Vec2 GetStopMovePosition() const override { return {}; }

 protected:
  void PlaceOnTargets() override { PlacePoint(_tapPosition, target_); }

 private:
  engine::Node* _tapPosition;
  TutorialTarget target_;
};

// A step that points along a drag.
class UiStepWithMove final : public AUiBasicTutorialStep {
 public:
  UiStepWithMove(engine::Node* moveStartPosition, TutorialTarget startTarget, engine::Node* moveStopPosition,
                 TutorialTarget stopTarget)
      : _moveStartPosition(moveStartPosition),
        _moveStopPosition(moveStopPosition),
        startTarget_(std::move(startTarget)),
        stopTarget_(std::move(stopTarget)) {}

  engine::Vec2 GetTapPosition() const override { return {}; }
  engine::Vec2 GetStartMovePosition() const override { return PointOf(_moveStartPosition); }
  engine::Vec2 GetStopMovePosition() const override { return PointOf(_moveStopPosition); }

 protected:
  void PlaceOnTargets() override {
    PlacePoint(_moveStartPosition, startTarget_);
    PlacePoint(_moveStopPosition, stopTarget_);
  }

 private:
  engine::Node* _moveStartPosition;
  engine::Node* _moveStopPosition;
  TutorialTarget startTarget_;
  TutorialTarget stopTarget_;
};

}  // namespace game
