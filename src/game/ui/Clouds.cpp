/*
 * Drives the drift and the shaking through callbacks supplied by the builder, so no layout is
 * known here. The drift tween writes progress_ through SetProgress, which passes each value on to
 * applyMoving. The shake loop runs beside it on its own and ends when the node's destroy token is
 * cancelled.
 */
#include "game/ui/Clouds.h"

#include <utility>

#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Await.h"
#include "engine/tween/Factories.h"

namespace game {

Clouds::Clouds(Animations animations) : animations_(std::move(animations)) {}

void Clouds::Awake() { SetProgress(0.0f); }

void Clouds::Init() {
  // A second loop would run beside the first and double the shakes.
  if (shakeStarted_) return;
  shakeStarted_ = true;
  ShakeAnimation().Forget();
}

engine::Task<> Clouds::ShakeAnimation() {
  const engine::CancellationToken ct = DestroyToken();
  try {
    while (!ct.IsCancellationRequested()) {
      // The upper bound is exclusive, hence the + 1: 5 to 19 units of 100 ms.
      const int units = engine::Random::Shared().Range(kMinShakeUnits, kMaxShakeUnits + 1);
      co_await engine::Delay(static_cast<std::int64_t>(units) * kShakeUnitMillis, ct);
      engine::SequencePtr shake = animations_.shake ? animations_.shake() : nullptr;
      ++shakeCount_;
      // Going round again passes through the delay, so a missing shake does not make the loop
      // spin.
      if (!shake) continue;
      shake->SetTarget(GetNode());
      co_await engine::AwaitCompletion(shake, ct);
    }
  } catch (const engine::OperationCanceled&) {
    // The clouds are gone: the loop ends with them.
  }
}

void Clouds::PlayMovingAnimation(bool isShow) {
  if (isShow) {
    if (moving_ && !moving_->IsDone()) moving_->Kill();
    SetProgress(0.0f);
  } else if (moving_ && !moving_->IsDone() && movingForward_) {
    moving_->Complete();
  }
  movingForward_ = isShow;
  const float target = isShow ? 1.0f : 0.0f;
  // The way back takes as long as the part of the way already come.
  const double seconds = animations_.movingSeconds * (isShow ? 1.0 : progress_);
  moving_ = engine::tween::To<float>([this] { return progress_; }, [this](float p) { SetProgress(p); }, target, seconds);
  // Easing is left to applyMoving; another curve here would be applied on top of it.
  moving_->SetEase(engine::Ease::Linear);
  moving_->SetTarget(GetNode());
}

bool Clouds::IsMoving() const { return moving_ && !moving_->IsDone(); }

void Clouds::SetProgress(float progress) {
  progress_ = progress;
  if (animations_.applyMoving) animations_.applyMoving(progress);
}

}  // namespace game
