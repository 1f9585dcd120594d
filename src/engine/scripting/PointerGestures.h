// Gestures a player makes with one pointer, played on the frame loop through the real input
// router: each step of a gesture takes one frame, so a screen sees them exactly as it sees a
// mouse or a finger. Input scripts and the autoplay bot both play their gestures here.
#pragma once

#include <cstdint>

#include "engine/input/InputSimulator.h"
#include "engine/scene/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {

class Scheduler;

class PointerGestures {
 public:
  static constexpr int kDragSteps = 8;

  PointerGestures(InputRouter& router, Scheduler& scheduler) : pointer_(router), scheduler_(scheduler) {}

  // Press and release at one point (`clicks` times: 2 is a double tap).
  Task<> Tap(Vec2 point, CancellationToken ct, int clicks = 1);
  // Press at `from`, move there to `to` in kDragSteps frames, release at `to`.
  Task<> Drag(Vec2 from, Vec2 to, CancellationToken ct);
  // Press, keep the pointer down for `millis` of game time, release at the same point.
  Task<> Hold(Vec2 point, std::int64_t millis, CancellationToken ct);

  // The parts of a gesture, for a gesture spread over several commands.
  Task<> Press(Vec2 point, CancellationToken ct);
  Task<> MoveTo(Vec2 point, CancellationToken ct);
  Task<> Release(CancellationToken ct);
  bool IsPressed() const { return pressed_; }
  Vec2 Position() const { return pointer_.Position(); }

 private:
  Task<> Frame(CancellationToken ct);
  Task<> MoveAlong(Vec2 from, Vec2 to, CancellationToken ct);

  InputSimulator pointer_;
  Scheduler& scheduler_;
  bool pressed_ = false;
};

}  // namespace engine
