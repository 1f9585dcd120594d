/*
 * Turns a duration in seconds into whole microseconds, rounding to the nearest, so 0.25 becomes
 * 250000.
 */
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine::tween_detail {

std::int64_t DurationMicros(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0) {
    Log::Warning("[Tween] A duration must be a finite number of seconds >= 0; using 0");
    return 0;
  }
  // The cap limits the product to 1e15, which fits a 64-bit integer.
  constexpr double kMaxSeconds = 1e9;  // about 31 years: far beyond any animation
  return std::llround(std::min(seconds, kMaxSeconds) * 1e6);
}

}  // namespace engine::tween_detail
