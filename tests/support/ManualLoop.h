// A manual frame loop for tests: a manual clock, a scheduler on it, and a manual calendar time
// source that follows the clock.
#pragma once

#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"

namespace testing_support {

struct ManualLoop {
  engine::ManualClock clock;
  engine::Scheduler scheduler{clock};
  engine::ManualTimeSource time{engine::ManualTimeSource::FromUnixSeconds(1'767'225'600), &clock};

  ManualLoop() { engine::Scheduler::SetCurrent(&scheduler); }
  ~ManualLoop() {
    if (engine::Scheduler::Current() == &scheduler) engine::Scheduler::SetCurrent(nullptr);
  }
  void Advance(std::int64_t millis) { scheduler.Advance(millis); }
};

}  // namespace testing_support
