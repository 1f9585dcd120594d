// The desktop's frame loop around WindowFrame. A frame runs when one is due (the scheduler's
// NextFrameDue: something moves, a wait or a timer comes due, work was posted) or when an input or
// window event arrives; in between the loop sleeps in SDL_WaitEventTimeout, so a still window costs
// next to nothing and draws nothing. A Post from another thread wakes it. Frames never start closer
// together than the display's refresh interval (vsync or not); a minimised window runs at most
// kPausedFrameMicros apart. Looking again at least every kLongestStillMicros keeps the services
// that watch the wall clock (due notifications) going.
//
// With `continuous` every frame runs and draws back to back, paced only by the refresh (a run of a
// set number of frames).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/WindowFrame.h"

namespace engine {

class Clock;

class DesktopLoop {
 public:
  static constexpr std::int64_t kPausedFrameMicros = 50'000;
  static constexpr std::int64_t kLongestStillMicros = 1'000'000;

  DesktopLoop(SdlWindow& window, Scheduler& scheduler, const Scene& scene, SdlRendererSettings settings,
              bool continuous = false);
  ~DesktopLoop();
  DesktopLoop(const DesktopLoop&) = delete;
  DesktopLoop& operator=(const DesktopLoop&) = delete;

  // Runs frames while `more(framesRunSoFar)` holds and the window stays open; false when it closed.
  bool Run(const std::function<bool(std::int64_t frame)>& more);
  const FrameCounts& Counts() const { return frame_.Counts(); }

 private:
  // Sleeps until the earliest moment the next frame may start.
  void PaceFrom(std::int64_t frameStartMicros) const;
  // Sleeps until the next frame is due or an event arrives, unless it is due by `earliestMicros`
  // (when the next frame may start); true when it slept.
  bool WaitForWork(std::int64_t earliestMicros) const;
  std::int64_t FrameIntervalMicros() const;

  SdlWindow& window_;
  Scheduler& scheduler_;
  WindowFrame frame_;
  bool continuous_;
};

}  // namespace engine
