/*
 * Builds each frame-loop wait as a small coroutine that checks its token, returns early where
 * there is nothing to wait for, then picks a scheduler and awaits one SchedulerWaitAwaiter.
 * WhenAll and IgnoreCancellation only await other tasks and need no scheduler themselves.
 */
#include "engine/tasks/Awaitables.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// A scheduler passed in wins over the current one; with neither, the wait throws.
Scheduler& Resolve(Scheduler* scheduler) {
  Scheduler* s = scheduler ? scheduler : Scheduler::Current();
  if (!s) throw std::logic_error("no scheduler for a frame-loop wait");
  return *s;
}

}  // namespace

Task<> Delay(std::int64_t millis, CancellationToken ct, Scheduler* scheduler) {
  ct.ThrowIfCancellationRequested();
  if (millis <= 0) co_return;
  Scheduler& s = Resolve(scheduler);
  // Named, not a temporary: GCC 12 destroys a temporary awaiter twice when await_resume throws.
  SchedulerWaitAwaiter wait{&s, detail::Wait::Kind::Delay, s.NowMicros() + millis * 1000, {}, ct, {}};
  co_await wait;
}

Task<> DelaySeconds(double seconds, CancellationToken ct, Scheduler* scheduler) {
  ct.ThrowIfCancellationRequested();
  // Rounds to the nearest microsecond: 0.0000004 s is 0.4 and becomes 0, which completes at once.
  const auto micros = static_cast<std::int64_t>(std::llround(seconds * 1e6));
  if (micros <= 0) co_return;
  Scheduler& s = Resolve(scheduler);
  SchedulerWaitAwaiter wait{&s, detail::Wait::Kind::Delay, s.NowMicros() + micros, {}, ct, {}};
  co_await wait;
}

Task<> NextFrame(CancellationToken ct, Scheduler* scheduler) {
  ct.ThrowIfCancellationRequested();
  Scheduler& s = Resolve(scheduler);
  SchedulerWaitAwaiter wait{&s, detail::Wait::Kind::NextFrame, 0, {}, ct, {}};
  co_await wait;
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken ct, Scheduler* scheduler) {
  ct.ThrowIfCancellationRequested();
  // Tested before the scheduler is looked up, so a condition that already holds needs none.
  if (predicate()) co_return;
  Scheduler& s = Resolve(scheduler);
  SchedulerWaitAwaiter wait{&s, detail::Wait::Kind::Until, 0, std::move(predicate), ct, {}};
  co_await wait;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  // A failure does not end the loop, so the remaining tasks are still awaited. The exception kept
  // is the first in list order, not in time.
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

Task<> IgnoreCancellation(Task<> task) {
  try {
    co_await task;
  } catch (const OperationCanceled&) {
  }
}

}  // namespace engine
