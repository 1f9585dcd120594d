// A leaf tween of one value reached through a getter and a setter: float, int, Vec2 or Color.
// The start value is read with the getter when the tween starts (after its delay), unless From()
// fixed it beforehand. Use the factories in Factories.h; they register the tween with the manager.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace tween_detail {

inline float Interpolate(float from, float to, double t) {
  return static_cast<float>(from + (static_cast<double>(to) - from) * t);
}
inline double Interpolate(double from, double to, double t) { return from + (to - from) * t; }
inline int Interpolate(int from, int to, double t) {
  return static_cast<int>(std::lround(from + (static_cast<double>(to) - from) * t));
}
inline Vec2 Interpolate(Vec2 from, Vec2 to, double t) {
  return {Interpolate(from.x, to.x, t), Interpolate(from.y, to.y, t)};
}
inline Color Interpolate(Color from, Color to, double t) {
  return {Interpolate(from.r, to.r, t), Interpolate(from.g, to.g, t), Interpolate(from.b, to.b, t),
          Interpolate(from.a, to.a, t)};
}

// Microseconds of a duration in seconds; bad values become 0 (with a log line).
std::int64_t DurationMicros(double seconds);

}  // namespace tween_detail

template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  // Prefer tween::To and the node factories, which also register the tween.
  ValueTween(Getter getter, Setter setter, T endValue, double durationSeconds)
      : end_(endValue),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        duration_(tween_detail::DurationMicros(durationSeconds)) {}

  // Turns the tween around: the value it was going to becomes its start, set at once, and it
  // plays back to the value the target has now.
  std::shared_ptr<ValueTween> From() {
    if (StartValuesCaptured() || PositionMicros() > 0 || !IsActive()) return Typed();
    if (!TargetAlive()) return Typed();
    const T current = getter_ ? getter_() : end_;
    SetFixedStart(end_);
    end_ = current;
    return Typed();
  }
  // Plays from `startValue` (set at once) to the end value instead of from the current value.
  std::shared_ptr<ValueTween> From(T startValue) {
    if (StartValuesCaptured() || PositionMicros() > 0 || !IsActive()) return Typed();
    if (!TargetAlive()) return Typed();
    SetFixedStart(startValue);
    return Typed();
  }

  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  std::int64_t LoopDurationMicros() const override { return duration_; }
  void CaptureStartValues() override {
    if (!fixedStart_ && getter_) start_ = getter_();
  }
  void RenderLocal(std::int64_t local) override { Apply(EasedProgressAt(local)); }
  void RewindToStart() override {
    if (StartValuesCaptured()) Apply(EaseValue(0.0));
  }
  // The value at eased progress `t` (0 = start, 1 = end); overridden by punches.
  virtual T ValueAt(double t) const { return tween_detail::Interpolate(start_, end_, t); }
  void ReleaseOwned() override {
    getter_ = nullptr;
    setter_ = nullptr;
  }

  T start_{};
  T end_{};

 private:
  void Apply(double t) {
    if (setter_) setter_(ValueAt(t));
  }
  void SetFixedStart(T value) {
    start_ = value;
    fixedStart_ = true;
    if (setter_) setter_(value);
  }
  std::shared_ptr<ValueTween> Typed() {
    return std::static_pointer_cast<ValueTween>(shared_from_this());
  }

  Getter getter_;
  Setter setter_;
  std::int64_t duration_;
  bool fixedStart_ = false;
};

// A punch: the value swings around its start and comes back to it. `punch` is the largest
// offset; `vibrato` the number of swings; `elasticity` (0..1) how far each swing goes back past
// the start.
template <class T>
class PunchTween : public ValueTween<T> {
 public:
  PunchTween(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, T punch,
             double durationSeconds, int vibrato, float elasticity)
      : ValueTween<T>(std::move(getter), std::move(setter), punch, durationSeconds),
        vibrato_(vibrato < 1 ? 1 : vibrato),
        elasticity_(elasticity < 0.0f ? 0.0f : (elasticity > 1.0f ? 1.0f : elasticity)) {}

 protected:
  T ValueAt(double t) const override {
    constexpr double kPi = 3.14159265358979323846;
    if (t <= 0.0 || t >= 1.0) return this->start_;
    double wave = std::sin(t * kPi * vibrato_) * (1.0 - t);
    if (wave < 0.0) wave *= elasticity_;
    return tween_detail::Interpolate(this->start_, this->start_ + this->end_, wave);
  }

 private:
  int vibrato_;
  float elasticity_;
};

}  // namespace engine
