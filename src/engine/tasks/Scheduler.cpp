/*
 * Turns clock time into frames and runs what is due in each. Tick settles frame_ first, so all
 * work of a frame reads the same time; RunPosted then empties the queue filled by other threads,
 * ResumeReadyWaits continues the coroutines stored by AddWait, and RunTickers calls the ordered
 * callbacks. Each stage takes its work out of the shared list, or copies it, before running it,
 * because that work may add more. Locks cover only the posted queue, the wake handler and the
 * external work counter; the rest belongs to the ticking thread.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {
Scheduler* gCurrent = nullptr;
}

Scheduler::Scheduler(Clock& clock)
    : clock_(clock), manualClock_(dynamic_cast<ManualClock*>(&clock)) {
  // Starting from the clock's present time makes the first delta count from construction, not from
  // the clock's zero.
  frame_.nowMicros = clock_.NowMicros();
  if (!gCurrent) gCurrent = this;
}

Scheduler::~Scheduler() {
  // Unwind whatever still waits, so that coroutine frames end instead of leaking. A routine that
  // keeps waiting after being cancelled is given a few rounds and then left.
  for (int round = 0; round < 8 && !waits_.empty(); ++round) {
    // A resumed coroutine may call AddWait, which would change the list being walked; its new
    // waits land in waits_ for the next round.
    auto pending = std::move(waits_);
    waits_.clear();
    for (auto& wait : pending) {
      if (wait->finished) continue;
      wait->finished = true;
      // Must be set before the resume: await_resume reads it to throw OperationCanceled.
      wait->cancelled = true;
      wait->registration.Dispose();
      wait->handle.resume();
    }
  }
  if (gCurrent == this) gCurrent = nullptr;
}

Scheduler* Scheduler::Current() { return gCurrent; }
void Scheduler::SetCurrent(Scheduler* scheduler) { gCurrent = scheduler; }

void Scheduler::Tick(std::int64_t maxDeltaMicros) {
  const std::int64_t now = clock_.NowMicros();
  frame_.frame += 1;
  // Only the delta is bounded: after 5 s asleep with a limit of 16667, tickers see 16667 but
  // nowMicros moves the full 5 s, so delays still end on time. A clock that went back gives 0, and
  // a negative limit counts as 0 to keep the clamp's bounds in order.
  frame_.deltaMicros = std::clamp<std::int64_t>(now - frame_.nowMicros, 0, std::max<std::int64_t>(0, maxDeltaMicros));
  frame_.nowMicros = now;
  // What was asked for up to now is this frame; what this frame asks for is for the next ones.
  if (requestedMicros_ <= now) requestedMicros_ = INT64_MAX;
  RunPosted();
  ResumeReadyWaits();
  RunTickers();
}

// With the default step, 50000 µs runs three frames: 16667, 16667 and 16666. Zero or less runs
// none. The step must be above zero for the loop to end.
void Scheduler::AdvanceMicros(std::int64_t micros) {
  if (!manualClock_) throw std::logic_error("Scheduler::Advance needs a ManualClock");
  while (micros > 0) {
    const std::int64_t step = std::min(micros, stepMicros_);
    manualClock_->AdvanceMicros(step);
    micros -= step;
    Tick();
  }
}

void Scheduler::AdvanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) AdvanceMicros(stepMicros_);
}

void Scheduler::Post(std::function<void()> action) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(action));
  // The action is queued first, so a loop woken by this call finds it in NextFrameDue.
  if (wake_) wake_();
}

void Scheduler::SetWakeHandler(std::function<void()> wake) {
  std::lock_guard lock(postedMutex_);
  wake_ = std::move(wake);
}

// The current frame's time has already been reached, so NextFrameDue reports a frame due at once.
void Scheduler::RequestFrame() { requestedMicros_ = std::min(requestedMicros_, frame_.nowMicros); }

void Scheduler::RequestFrameAt(std::int64_t micros) { requestedMicros_ = std::min(requestedMicros_, micros); }

std::optional<std::int64_t> Scheduler::NextFrameDue() const {
  std::int64_t due = requestedMicros_;
  {
    std::lock_guard lock(postedMutex_);
    if (!posted_.empty()) return frame_.nowMicros;
  }
  for (const auto& wait : waits_) {
    if (wait->finished) continue;
    // A cancelled wait needs a frame too, since its coroutine gets the exception only when a Tick
    // resumes it.
    if (wait->cancelled || wait->kind != detail::Wait::Kind::Delay) return frame_.nowMicros;
    due = std::min(due, wait->dueMicros);
  }
  if (due == INT64_MAX) return std::nullopt;
  // An overdue time is raised to the current frame's: due 400 at frame time 450 returns 450.
  return std::max(due, frame_.nowMicros);
}

// The ticket shares ownership of the counter, so it still has a mutex to lock if it outlives the
// scheduler.
Scheduler::ExternalWork::ExternalWork(std::shared_ptr<detail::ExternalWorkCounter> counter)
    : counter_(std::move(counter)) {
  std::lock_guard lock(counter_->mutex);
  counter_->inFlight += 1;
}

Scheduler::ExternalWork::~ExternalWork() {
  if (!counter_) return;  // moved from
  {
    std::lock_guard lock(counter_->mutex);
    counter_->inFlight -= 1;
  }
  counter_->changed.notify_all();
}

std::shared_ptr<Scheduler::ExternalWork> Scheduler::BeginExternalWork() {
  return std::make_shared<ExternalWork>(externalWork_);
}

int Scheduler::ExternalWorkInFlight() const {
  std::lock_guard lock(externalWork_->mutex);
  return externalWork_->inFlight;
}

// Returns at once when nothing is in flight. It runs no posted completions; those still need a
// Tick.
bool Scheduler::WaitForExternalWork(std::chrono::milliseconds timeout) {
  std::unique_lock lock(externalWork_->mutex);
  return externalWork_->changed.wait_for(lock, timeout, [this] { return externalWork_->inFlight == 0; });
}

void Scheduler::RunPosted() {
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard lock(postedMutex_);
    // Swapped out under the lock but run without it, so an action can itself Post without
    // deadlock; what it posts runs on the next frame.
    actions.swap(posted_);
  }
  for (auto& action : actions) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error(std::string("[Scheduler] Posted action failed: ") + error.what());
    }
  }
}

std::shared_ptr<detail::Wait> Scheduler::AddWait(detail::Wait::Kind kind, std::int64_t dueMicros,
                                                 std::function<bool()> predicate,
                                                 std::coroutine_handle<> handle,
                                                 const CancellationToken& token) {
  auto wait = std::make_shared<detail::Wait>();
  wait->kind = kind;
  wait->dueMicros = dueMicros;
  wait->registeredFrame = frame_.frame;
  wait->sequence = nextSequence_++;
  wait->predicate = std::move(predicate);
  wait->handle = handle;
  // Held weakly, so the token's callback does not keep a finished wait alive.
  std::weak_ptr<detail::Wait> weak = wait;
  // The callback only marks the wait; the coroutine is not resumed inside Cancel. With a token
  // that is already cancelled it runs right here, and the next Tick ends the wait.
  wait->registration = token.Register([weak] {
    if (auto w = weak.lock()) w->cancelled = true;
  });
  waits_.push_back(wait);
  return wait;
}

// Sorts all waits into three lists before resuming any, so every decision is made on the state at
// the start of this step.
void Scheduler::ResumeReadyWaits() {
  std::vector<std::shared_ptr<detail::Wait>> ready;
  std::vector<std::shared_ptr<detail::Wait>> cancelled;
  std::vector<std::shared_ptr<detail::Wait>> keep;
  keep.reserve(waits_.size());
  for (auto& wait : waits_) {
    bool isReady = false;
    if (wait->cancelled) {
      cancelled.push_back(wait);
      continue;
    }
    switch (wait->kind) {
      case detail::Wait::Kind::Delay: isReady = wait->dueMicros <= frame_.nowMicros; break;
      // A wait added during frame 7 is ready on frame 8, never within the frame that added it.
      case detail::Wait::Kind::NextFrame: isReady = wait->registeredFrame < frame_.frame; break;
      case detail::Wait::Kind::Until: {
        try {
          isReady = wait->predicate();
        } catch (const std::exception& error) {
          Log::Error(std::string("[Scheduler] WaitUntil condition threw: ") + error.what());
          // A condition that throws counts as false: the wait stays and is polled again next
          // frame.
          isReady = false;
        }
        break;
      }
    }
    (isReady ? ready : keep).push_back(wait);
  }
  // Replaced before anything resumes, so waits added by resumed coroutines join the kept ones and
  // are first looked at on the next Tick.
  waits_ = std::move(keep);
  // Delays in time order, then registration order.
  std::stable_sort(ready.begin(), ready.end(), [](const auto& a, const auto& b) {
    // INT64_MAX puts the other kinds behind the delays: delays due at 300 and 100 plus a NextFrame
    // resume as 100, 300, NextFrame.
    const auto ka = a->kind == detail::Wait::Kind::Delay ? a->dueMicros : INT64_MAX;
    const auto kb = b->kind == detail::Wait::Kind::Delay ? b->dueMicros : INT64_MAX;
    if (ka != kb) return ka < kb;
    return a->sequence < b->sequence;
  });
  for (auto* list : {&cancelled, &ready}) {
    for (auto& wait : *list) {
      if (wait->finished) continue;
      wait->finished = true;
      // Until this point the registration is live, so a coroutine resumed earlier in this loop can
      // still cancel a ready wait, which then throws.
      wait->registration.Dispose();
      wait->handle.resume();
    }
  }
}

int Scheduler::AddTicker(int order, std::function<void(const FrameInfo&)> ticker) {
  auto entry = std::make_shared<Ticker>(Ticker{nextTickerId_++, order, std::move(ticker)});
  // Inserts behind entries of equal order, so those run in the order they were added: a new 100
  // among 0, 100, 200 goes just before 200.
  auto at = std::upper_bound(tickers_.begin(), tickers_.end(), order,
                             [](int o, const auto& t) { return o < t->order; });
  tickers_.insert(at, entry);
  return entry->id;
}

// Erasing alone would not reach a snapshot that RunTickers is walking; the flag on the shared
// entry does. An unknown id is ignored.
void Scheduler::RemoveTicker(int id) {
  auto it = std::find_if(tickers_.begin(), tickers_.end(), [id](const auto& t) { return t->id == id; });
  if (it == tickers_.end()) return;
  (*it)->removed = true;
  tickers_.erase(it);
}

void Scheduler::RunTickers() {
  // The copy lets callbacks add and remove tickers. Added ones first run next frame, and a ticker
  // that removes itself stays alive until its call returns.
  auto snapshot = tickers_;
  for (auto& ticker : snapshot) {
    if (ticker->removed) continue;
    try {
      ticker->callback(frame_);
    } catch (const std::exception& error) {
      Log::Error(std::string("[Scheduler] Frame callback failed: ") + error.what());
    }
  }
}

}  // namespace engine
