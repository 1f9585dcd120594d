/*
 * Plays pointer gestures as coroutines that change the simulated pointer and then wait a frame.
 * Drag and Hold are built from Press, MoveTo and Release, which also keep pressed_ up to date.
 */
#include "engine/scripting/PointerGestures.h"

#include "engine/tasks/Awaitables.h"

namespace engine {

Task<> PointerGestures::Frame(CancellationToken ct) { co_await NextFrame(ct, &scheduler_); }

Task<> PointerGestures::Tap(Vec2 point, CancellationToken ct, int clicks) {
  // Each click waits two frames, so a double tap takes four.
  for (int click = 0; click < clicks; ++click) {
    pointer_.Press(point);
    co_await Frame(ct);
    pointer_.Release(point);
    co_await Frame(ct);
  }
  pressed_ = false;
}

Task<> PointerGestures::Press(Vec2 point, CancellationToken ct) {
  pointer_.Press(point);
  pressed_ = true;
  co_await Frame(ct);
}

// The start goes in as a parameter, so that it lives in the coroutine's frame across its waits.
Task<> PointerGestures::MoveTo(Vec2 point, CancellationToken ct) { return MoveAlong(pointer_.Position(), point, ct); }

Task<> PointerGestures::MoveAlong(Vec2 from, Vec2 to, CancellationToken ct) {
  // Counting from 1 makes the first move an eighth of the way and the last exactly `to`.
  for (int step = 1; step <= kDragSteps; ++step) {
    pointer_.Move(Vec2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(kDragSteps)));
    co_await Frame(ct);
  }
}

Task<> PointerGestures::Release(CancellationToken ct) {
  pointer_.Release(pointer_.Position());
  pressed_ = false;
  co_await Frame(ct);
}

// Waits ten frames in all: one for the press, eight for the moves, one for the release.
Task<> PointerGestures::Drag(Vec2 from, Vec2 to, CancellationToken ct) {
  co_await Press(from, ct);
  co_await MoveTo(to, ct);
  co_await Release(ct);
}

Task<> PointerGestures::Hold(Vec2 point, std::int64_t millis, CancellationToken ct) {
  co_await Press(point, ct);
  // Starts after the frame Press waits for, so the pointer is down longer than `millis` alone.
  co_await Delay(millis, ct, &scheduler_);
  co_await Release(ct);
}

}  // namespace engine
