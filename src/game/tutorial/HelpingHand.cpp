#include "game/tutorial/HelpingHand.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Await.h"

namespace game {

void HelpingHand::StartTapAnimation(engine::Vec2 tapPosition) {
  PointAt(tapPosition);
  StartAnimation(view_.tapAnimation, GestureKind::Tap);
}

void HelpingHand::StartDoubleTapAnimation(engine::Vec2 tapPosition) {
  PointAt(tapPosition);
  StartAnimation(view_.doubleTapAnimation, GestureKind::DoubleTap);
}

void HelpingHand::StartHoldAnimation(engine::Vec2 tapPosition) {
  PointAt(tapPosition);
  StartAnimation(view_.holdAnimation, GestureKind::Hold);
}

void HelpingHand::StartMoveAnimation(engine::Vec2 startPosition, engine::Vec2 endPosition) {
  GetNode()->SetActive(true);
  if (view_.startMovePoint) view_.startMovePoint->Transform().SetWorldPosition(startPosition);
  if (view_.endMovePoint) view_.endMovePoint->Transform().SetWorldPosition(endPosition);
  StartAnimation(view_.tapAndMoveAnimation, GestureKind::Move);
}

void HelpingHand::StopAnimations() {
  if (hasSource_ && !_cancellationTokenSource.IsCancellationRequested()) _cancellationTokenSource.Cancel();
  hasSource_ = false;
  playing_ = GestureKind::None;
  if (running_) {
    running_->Kill();
    running_.reset();
  }
  GetNode()->SetActive(false);
}

void HelpingHand::PointAt(engine::Vec2 tapPosition) {
  GetNode()->SetActive(true);
  if (view_.movePoint) view_.movePoint->Transform().SetWorldPosition(tapPosition);
}

void HelpingHand::StartAnimation(const Gesture& animation, GestureKind kind) {
  if (!animation) {
    engine::Log::Warning(std::string(kTag) + "No gesture is designed for this step; the hand stays still");
    return;
  }
  _cancellationTokenSource = engine::CancellationSource::CreateLinked({DestroyToken()});
  hasSource_ = true;
  playing_ = kind;
  GestureLoop(this, animation, _cancellationTokenSource.Token()).Forget();
}

// Plays fresh passes of the gesture until `ct` is cancelled; a cancellation ends it silently.
// After a cancellation the hand may be gone, so nothing of it is touched then.
engine::Task<> HelpingHand::GestureLoop(HelpingHand* hand, Gesture animation, engine::CancellationToken ct) {
  try {
    while (!ct.IsCancellationRequested()) {
      engine::SequencePtr pass = animation();
      hand->running_ = pass;
      co_await engine::AwaitCompletion(pass, ct);
      // A pass that ended at once (nothing designed in it) must not spin within one frame.
      co_await engine::NextFrame(ct);
    }
  } catch (const engine::OperationCanceled&) {
  }
}

}  // namespace game
