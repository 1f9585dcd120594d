// The motion shared by the scroll views: rubber-banding past an end, a critically damped spring
// back to a target, coasting that slows down, and the velocity of a drag from its last samples.
// Units are the caller's (canvas pixels for a list, element steps for a carousel).
#pragma once

#include <cstdint>
#include <deque>
#include <utility>

namespace engine::scroll {

// How far content shows past an end when pulled `overshoot` past it, in a view of `viewSize`:
// about half the pull at first, never more than the view.
float RubberBand(float overshoot, float viewSize);

// Moves `current` toward `target` like a critically damped spring taking about `smoothTime`
// seconds; updates `velocity`. Lands exactly on the target once within `epsilon`.
float SpringTo(float current, float target, float& velocity, float smoothTime, float dt,
               float epsilon);

// Velocity after coasting `dt` seconds, keeping `decelerationRate` of it per second.
float Decelerate(float velocity, float decelerationRate, float dt);

// The velocity of a drag from the positions it had over the last kWindowMicros.
class VelocityTracker {
 public:
  static constexpr std::int64_t kWindowMicros = 100'000;

  void Reset() { samples_.clear(); }
  void Add(std::int64_t nowMicros, float position);
  // Units per second; 0 with fewer than two samples.
  float Velocity() const;

 private:
  std::deque<std::pair<std::int64_t, float>> samples_;
};

// One drag of a scroll view: where it started and how fast it moved when let go.
class DragMotion {
 public:
  void Begin(float position) {
    dragging_ = true;
    start_ = position;
    tracker_.Reset();
  }
  void Sample(std::int64_t nowMicros, float position) { tracker_.Add(nowMicros, position); }
  // Ends the drag; the release velocity.
  float End(std::int64_t nowMicros, float position) {
    dragging_ = false;
    tracker_.Add(nowMicros, position);
    return tracker_.Velocity();
  }
  bool IsDragging() const { return dragging_; }
  float Start() const { return start_; }

 private:
  bool dragging_ = false;
  float start_ = 0.0f;
  VelocityTracker tracker_;
};

}  // namespace engine::scroll
