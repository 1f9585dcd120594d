// The waits of the frame loop. Each returns a Task, so waits can be stored, combined with WhenAll
// and awaited later. They resume only from the scheduler's Tick; a cancelled token ends them with
// OperationCanceled (at once when it is cancelled already).
#pragma once

#include <functional>
#include <vector>

#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {

// Resumes on the first frame whose time is at least `millis` after the current frame's time.
// A delay of zero or less completes at once.
Task<> Delay(std::int64_t millis, CancellationToken ct = {}, Scheduler* scheduler = nullptr);
Task<> DelaySeconds(double seconds, CancellationToken ct = {}, Scheduler* scheduler = nullptr);
// Resumes on the next frame.
Task<> NextFrame(CancellationToken ct = {}, Scheduler* scheduler = nullptr);
// Completes at once when `predicate` holds, else polls it once per frame.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken ct = {},
                 Scheduler* scheduler = nullptr);
// Ends when every task has ended; then rethrows the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

template <typename... Tasks>
Task<> WhenAll(Task<> first, Tasks... rest) {
  return WhenAll(std::vector<Task<>>{std::move(first), std::move(rest)...});
}

// Awaits the task and swallows OperationCanceled; other exceptions pass.
Task<> IgnoreCancellation(Task<> task);

// A raw awaitable of one scheduler wait (what the functions above await).
struct SchedulerWaitAwaiter {
  Scheduler* scheduler;
  detail::Wait::Kind kind;
  std::int64_t dueMicros;
  std::function<bool()> predicate;
  CancellationToken token;
  std::shared_ptr<detail::Wait> wait;

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    wait = scheduler->AddWait(kind, dueMicros, std::move(predicate), handle, token);
  }
  void await_resume() const {
    if (wait && wait->cancelled) throw OperationCanceled();
  }
};

}  // namespace engine
