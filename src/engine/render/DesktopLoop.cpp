/*
 * Alternates between running a frame, waiting for a reason to run another, and pacing its start.
 * Run keeps the start time of the last frame, from which both waits are worked out. Work posted to
 * the scheduler cuts the long wait short through an SDL event pushed by the wake handler, which is
 * installed for the lifetime of the loop.
 */
#include "engine/render/DesktopLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/render/SdlWindow.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// An event of the loop's own that only wakes it (SDL ignores events of types it does not know).
Uint32 WakeEventType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

}  // namespace

DesktopLoop::DesktopLoop(SdlWindow& window, Scheduler& scheduler, const Scene& scene, SdlRendererSettings settings,
                         bool continuous)
    : window_(window), scheduler_(scheduler), frame_(window, scheduler, scene, std::move(settings)), continuous_(continuous) {
  frame_.SetDrawEveryFrame(continuous);
  const Uint32 wake = WakeEventType();
  scheduler_.SetWakeHandler([wake] {
    // SDL_RegisterEvents gives this value when no event types are left; posted work then waits for
    // the timeout.
    if (wake == static_cast<Uint32>(-1)) return;
    SDL_Event event{};
    event.type = wake;
    SDL_PushEvent(&event);  // thread-safe
  });
}

// The scheduler is still used here, so it must outlive the loop.
DesktopLoop::~DesktopLoop() { scheduler_.SetWakeHandler({}); }

std::int64_t DesktopLoop::FrameIntervalMicros() const {
  return window_.IsPaused() ? kPausedFrameMicros : window_.RefreshIntervalMicros();
}

bool DesktopLoop::Run(const std::function<bool(std::int64_t frame)>& more) {
  const Clock& clock = scheduler_.GetClock();
  bool still = false;
  // One interval in the past, so that the first frame starts without a wait.
  std::int64_t lastStart = clock.NowMicros() - FrameIntervalMicros();
  while (more(frame_.Counts().frames)) {
    PaceFrom(lastStart);
    lastStart = clock.NowMicros();
    if (!frame_.Run(still)) return false;
    // An event can end the wait early; PaceFrom still holds the next frame back to its interval.
    still = !continuous_ && WaitForWork(lastStart + FrameIntervalMicros());
  }
  return true;
}

void DesktopLoop::PaceFrom(std::int64_t frameStartMicros) const {
  const std::int64_t wait = frameStartMicros + FrameIntervalMicros() - scheduler_.GetClock().NowMicros();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::microseconds(wait));
}

bool DesktopLoop::WaitForWork(std::int64_t earliestMicros) const {
  const std::int64_t now = scheduler_.GetClock().NowMicros();
  const std::optional<std::int64_t> due = scheduler_.NextFrameDue();
  // Due by the time the next frame may start anyway: the pacing is the only wait.
  if (due && *due <= earliestMicros) return false;
  const std::int64_t until = std::min(due.value_or(INT64_MAX), now + kLongestStillMicros);
  // Rounded up so as not to wake before the due time: 1500 µs gives 2 ms. At least 1, as `until`
  // may already have passed after a long frame.
  const auto millis = static_cast<int>(std::max<std::int64_t>(1, (until - now + 999) / 1000));
  // Given no event to fill, SDL leaves the one that arrived in the queue.
  SDL_WaitEventTimeout(nullptr, millis);
  return true;
}

}  // namespace engine
