// The pointing hand of the tutorial overlay (a scene component). It plays one of four designed
// gestures in a loop at the points it is given: a tap, a double tap and a press-and-hold at one
// point, and a press-drag-release from a start point to an end point. The gestures are built by
// the view on the hand's three point nodes; this component only places the points and loops.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Node;
}

namespace game {

class HelpingHand final : public engine::Component {
 public:
  static constexpr const char* kTag = "[HelpingHand] ";

  enum class GestureKind { None, Tap, DoubleTap, Hold, Move };

  // Builds one pass of a gesture as a fresh sequence (played once, then built again).
  using Gesture = std::function<engine::SequencePtr()>;

  struct View {
    Gesture tapAnimation;
    Gesture doubleTapAnimation;
    Gesture tapAndMoveAnimation;
    Gesture holdAnimation;
    engine::Node* movePoint = nullptr;       // where tap, double tap and hold point
    engine::Node* startMovePoint = nullptr;  // start of the drag
    engine::Node* endMovePoint = nullptr;    // end of the drag
  };

  explicit HelpingHand(View view) : view_(std::move(view)) {}

  // Positions are canvas (world) points.
  void StartTapAnimation(engine::Vec2 tapPosition);
  void StartDoubleTapAnimation(engine::Vec2 tapPosition);
  void StartHoldAnimation(engine::Vec2 tapPosition);
  void StartMoveAnimation(engine::Vec2 startPosition, engine::Vec2 endPosition);
  // Ends the running gesture loop (if any) and hides the hand; safe to call any number of times.
  void StopAnimations();

  // Whether a gesture loop runs (started and not stopped).
  bool IsAnimating() const { return hasSource_ && !_cancellationTokenSource.IsCancellationRequested(); }
  // The gesture last started (None once stopped).
  GestureKind PlayingGesture() const { return IsAnimating() ? playing_ : GestureKind::None; }
  const View& GetView() const { return view_; }

 private:
  void PointAt(engine::Vec2 tapPosition);
  void StartAnimation(const Gesture& animation, GestureKind kind);
  static engine::Task<> GestureLoop(HelpingHand* hand, Gesture animation, engine::CancellationToken ct);

  View view_;
  engine::CancellationSource _cancellationTokenSource;
  bool hasSource_ = false;
  GestureKind playing_ = GestureKind::None;
  // The pass on screen, killed when the loop is stopped.
  engine::SequencePtr running_;
};

}  // namespace game
