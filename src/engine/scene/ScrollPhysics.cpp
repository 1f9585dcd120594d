/*
 * Computes scroll motion one time step at a time. The functions keep no state, so the caller
 * stores position and velocity between frames, while VelocityTracker keeps recent drag samples to
 * yield a release speed.
 */
#include "engine/scene/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace engine::scroll {

float RubberBand(float overshoot, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  const float magnitude = std::fabs(overshoot);
  // In a view of 1000, a pull of 1000 shows about 355; the result approaches the view size but
  // stays below it.
  const float shown = (1.0f - 1.0f / (magnitude * 0.55f / viewSize + 1.0f)) * viewSize;
  return overshoot < 0.0f ? -shown : shown;
}

float SpringTo(float current, float target, float& velocity, float smoothTime, float dt,
               float epsilon) {
  if (dt <= 0.0f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for large steps, so a long frame does not blow
  // up the spring.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float pull = (velocity + omega * change) * dt;
  velocity = (velocity - omega * pull) * decay;
  const float next = target + (change + pull) * decay;
  // Both must be small: passing the target at speed is not landing.
  if (std::fabs(next - target) < epsilon && std::fabs(velocity) < epsilon * 10.0f) {
    velocity = 0.0f;
    return target;
  }
  return next;
}

float Decelerate(float velocity, float decelerationRate, float dt) {
  return velocity * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
}

// At least two samples are kept even when older than the window, so sparse samples still give a
// velocity.
void VelocityTracker::Add(std::int64_t nowMicros, float position) {
  samples_.emplace_back(nowMicros, position);
  while (samples_.size() > 2 && samples_.front().first < nowMicros - kWindowMicros) samples_.pop_front();
}

float VelocityTracker::Velocity() const {
  if (samples_.size() < 2) return 0.0f;
  const auto& [firstTime, firstPosition] = samples_.front();
  const auto& [lastTime, lastPosition] = samples_.back();
  if (lastTime <= firstTime) return 0.0f;
  return (lastPosition - firstPosition) / (static_cast<float>(lastTime - firstTime) / 1e6f);
}

}  // namespace engine::scroll
