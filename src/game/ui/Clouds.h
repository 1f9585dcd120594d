// The game window's cloud layer (a scene component): soft clouds that drift in behind popups and
// out again, and shake gently now and then while the window lives.
//
// The drift is one designed movement over a progress from 0 (out) to 1 (in); showing plays it
// forward from the start, hiding plays it backwards from where it is (a forward run still going
// is completed first), so the clouds leave along the way they came.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"

namespace game {

class Clouds final : public engine::Component {
 public:
  struct Animations {
    // Lays the clouds out at a drift progress (0 out of sight, 1 in place).
    std::function<void(float progress)> applyMoving;
    double movingSeconds = 0.45;
    // Builds one gentle shake of the clouds (played, then awaited).
    std::function<engine::SequencePtr()> shake;
  };

  // The shake pause is a random number of these units, from kMinShakeUnits to kMaxShakeUnits.
  static constexpr int kShakeUnitMillis = 100;
  static constexpr int kMinShakeUnits = 5;
  static constexpr int kMaxShakeUnits = 19;

  explicit Clouds(Animations animations);

  // Starts the shake loop (once).
  void Init();
  // The shake loop: until the clouds' node is destroyed, wait 500 to 1900 ms, then shake.
  engine::Task<> ShakeAnimation();
  void PlayMovingAnimation(bool isShow);

  float MovingProgress() const { return progress_; }
  bool IsMoving() const;
  // Shakes played so far (each one counted when it starts).
  int ShakeCount() const { return shakeCount_; }

  void Awake() override;

 private:
  void SetProgress(float progress);

  Animations animations_;
  float progress_ = 0.0f;
  engine::TweenPtr moving_;
  bool movingForward_ = false;
  bool shakeStarted_ = false;
  int shakeCount_ = 0;
};

}  // namespace game
