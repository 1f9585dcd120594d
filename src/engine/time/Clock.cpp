/*
 * Measures real frame time from a steady clock, so changes to the system's calendar time do not
 * move it.
 */
#include "engine/time/Clock.h"

#include <chrono>

namespace engine {
namespace {
std::int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

RealClock::RealClock() : originNanos_(SteadyNanos()) {}

std::int64_t RealClock::NowMicros() const { return (SteadyNanos() - originNanos_) / 1000; }

}  // namespace engine
