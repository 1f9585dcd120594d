// The frame loop. Each Tick is one frame: completions posted from other threads run first, then
// the waits that are due resume (cancelled waits throw OperationCanceled), then the per-frame
// tickers run in their order (component updates, tweens, end-of-frame destruction).
//
// Tests and headless runs give the scheduler a ManualClock and step it with Advance(ms), which runs
// whole frames of a fixed step; a last shorter frame lands exactly on the requested time.
//
// A window's loop runs a frame only when one is due (NextFrameDue): something that moves asks for
// the next frame (RequestFrame: a running tween, live particles, a fading button), something that
// waits for a moment asks for a frame then (RequestFrameAt, and every Delay), a NextFrame or
// WaitUntil wait and work posted from another thread need the next frame. Between frames the loop
// sleeps until then or until an input event; a Post wakes it (SetWakeHandler).
#pragma once

#include <chrono>
#include <condition_variable>
#include "engine/tasks/Coroutine.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/tasks/Cancellation.h"

namespace engine {

class Clock;
class ManualClock;

// Order slots for tickers; lower runs first within a frame.
namespace tick_order {
inline constexpr int kInput = 0;
inline constexpr int kUpdate = 100;
inline constexpr int kTweens = 200;
inline constexpr int kLateUpdate = 300;
inline constexpr int kDestroy = 1000;
}  // namespace tick_order

struct FrameInfo {
  std::int64_t frame = 0;         // 1 for the first Tick
  std::int64_t nowMicros = 0;     // frame time
  std::int64_t deltaMicros = 0;   // since the previous frame
  double DeltaSeconds() const { return static_cast<double>(deltaMicros) / 1e6; }
};

namespace detail {
struct ExternalWorkCounter {
  std::mutex mutex;
  std::condition_variable changed;
  int inFlight = 0;
};

struct Wait {
  enum class Kind { Delay, NextFrame, Until };
  Kind kind = Kind::Delay;
  std::int64_t dueMicros = 0;
  std::int64_t registeredFrame = 0;
  std::uint64_t sequence = 0;
  std::function<bool()> predicate;
  std::coroutine_handle<> handle;
  bool cancelled = false;
  bool finished = false;
  CancellationRegistration registration;
};
}  // namespace detail

class Scheduler {
 public:
  static constexpr std::int64_t kDefaultStepMicros = 16'667;  // 1/60 s

  explicit Scheduler(Clock& clock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The scheduler the free wait functions use: the first one made, until it is destroyed.
  static Scheduler* Current();
  static void SetCurrent(Scheduler* scheduler);

  // One frame at the clock's current time. `maxDeltaMicros` bounds the frame's delta: a loop that
  // slept because nothing moved passes one step, so that what starts moving now starts from a
  // frame's worth of motion rather than the whole still time.
  void Tick(std::int64_t maxDeltaMicros = INT64_MAX);
  // Manual clock only: advance the clock frame by frame and tick each frame.
  void Advance(std::int64_t millis) { AdvanceMicros(millis * 1000); }
  void AdvanceMicros(std::int64_t micros);
  void AdvanceFrames(int frames);
  void SetStepMicros(std::int64_t micros) { stepMicros_ = micros; }
  std::int64_t StepMicros() const { return stepMicros_; }

  const FrameInfo& Frame() const { return frame_; }
  std::int64_t NowMicros() const { return frame_.nowMicros; }
  double NowSeconds() const { return static_cast<double>(frame_.nowMicros) / 1e6; }
  Clock& GetClock() const { return clock_; }

  // Thread-safe: runs `action` on the main thread at the start of the next frame.
  void Post(std::function<void()> action);
  // Called (on the posting thread, holding the posts' lock: it must not post) after each Post, so
  // that a loop asleep between frames wakes up.
  void SetWakeHandler(std::function<void()> wake);

  // The next frame is needed as soon as the loop may run one / at clock time `micros` (or
  // earlier). Asked during a frame, they are for the frames after it. A request is spent by the
  // first frame at or after its time (with all requests for earlier times): whatever goes on
  // needing frames asks again on each frame it runs.
  void RequestFrame();
  void RequestFrameAt(std::int64_t micros);
  // The clock time at which the next frame is due: the current frame's time when it is due at
  // once, nothing when no frame is needed until something happens (an input event, a Post).
  std::optional<std::int64_t> NextFrameDue() const;

  // Work running on another thread whose completion will be posted (an HTTP fetch). The ticket
  // ends the work when it is destroyed, from any thread; keep it until after the Post. A headless
  // loop, whose frames run far faster than real time, waits for such work before its next frame,
  // so that a run does not race ahead of a reply that a real frame loop would have received.
  class ExternalWork {
   public:
    explicit ExternalWork(std::shared_ptr<detail::ExternalWorkCounter> counter);
    ExternalWork(ExternalWork&&) noexcept = default;
    ExternalWork& operator=(ExternalWork&&) noexcept = default;
    ~ExternalWork();

   private:
    std::shared_ptr<detail::ExternalWorkCounter> counter_;
  };
  std::shared_ptr<ExternalWork> BeginExternalWork();
  int ExternalWorkInFlight() const;
  // Blocks until no external work is in flight or `timeout` passes; true when none is left.
  bool WaitForExternalWork(std::chrono::milliseconds timeout);

  // Per-frame callbacks. Removing (even from inside a ticker) takes effect at once.
  int AddTicker(int order, std::function<void(const FrameInfo&)> ticker);
  void RemoveTicker(int id);

  // Waits, used by the awaitables in Awaitables.h.
  std::shared_ptr<detail::Wait> AddWait(detail::Wait::Kind kind, std::int64_t dueMicros,
                                        std::function<bool()> predicate,
                                        std::coroutine_handle<> handle, const CancellationToken& token);
  std::size_t PendingWaits() const { return waits_.size(); }

 private:
  void RunPosted();
  void ResumeReadyWaits();
  void RunTickers();

  struct Ticker {
    int id;
    int order;
    std::function<void(const FrameInfo&)> callback;
    bool removed = false;
  };

  Clock& clock_;
  ManualClock* manualClock_;
  FrameInfo frame_;
  std::int64_t stepMicros_ = kDefaultStepMicros;
  std::uint64_t nextSequence_ = 1;
  std::vector<std::shared_ptr<detail::Wait>> waits_;
  std::vector<std::shared_ptr<Ticker>> tickers_;
  int nextTickerId_ = 1;
  std::shared_ptr<detail::ExternalWorkCounter> externalWork_ =
      std::make_shared<detail::ExternalWorkCounter>();
  mutable std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::function<void()> wake_;
  std::int64_t requestedMicros_ = INT64_MAX;  // the soonest frame asked for; INT64_MAX: none
};

}  // namespace engine
