/*
 * Moves a tween along a time line in microseconds: first the delay, then the passes. GotoPosition
 * is the single way forward; it captures start values, renders, fires callbacks and detects the
 * end. A top-level tween kills itself on completion, while one inside a sequence stays complete so
 * that it can be rewound and replayed. Callbacks may kill, rewind or move the tween they belong
 * to, so each such change bumps generation_, and an outer GotoPosition stops when it sees a new
 * number.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

std::int64_t SecondsToMicros(double seconds, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0.0) {
    Log::Warning(std::string("[Tween] ") + what + " must be a finite number of seconds >= 0; using 0");
    return 0;
  }
  // The cap also keeps the result well inside 64 bits: at most 1e15 microseconds. An input of 0.25
  // gives 250,000.
  constexpr double kMaxSeconds = 1e9;  // about 31 years: far beyond any animation
  return std::llround(std::min(seconds, kMaxSeconds) * 1e6);
}

}  // namespace

TweenPtr Tween::SetEase(Ease ease) {
  if (!SupportsEase()) {
    Log::Warning("[Tween] A sequence has no ease of its own; set the ease on its tweens");
    return Self();
  }
  ease_ = ease;
  // EaseValue prefers a custom curve, so an old one would hide the new ease if it stayed.
  customEase_ = nullptr;
  return Self();
}

TweenPtr Tween::SetEase(EaseFunction curve) {
  if (!SupportsEase()) {
    Log::Warning("[Tween] A sequence has no ease of its own; set the ease on its tweens");
    return Self();
  }
  customEase_ = std::move(curve);
  return Self();
}

TweenPtr Tween::SetDelay(double seconds) {
  delay_ = SecondsToMicros(seconds, "A delay");
  return Self();
}

// Any negative count is stored as -1, meaning forever, and 0 becomes 1. A nested tween needs a
// finite length, so there a negative count becomes 1.
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  if (loops < 0) {
    if (parent_) {
      Log::Warning("[Tween] A tween inside a sequence cannot loop forever; it plays once");
      loops = 1;
    } else {
      loops = -1;
    }
  }
  if (loops == 0) loops = 1;
  if (type == LoopType::Yoyo && !SupportsYoyo()) {
    Log::Warning("[Tween] A sequence loops with Restart only; Yoyo is ignored");
    type = LoopType::Restart;
  }
  loops_ = loops;
  loopType_ = type;
  return Self();
}

TweenPtr Tween::OnStart(TweenCallback callback) {
  onStart_ = std::move(callback);
  return Self();
}
TweenPtr Tween::OnUpdate(TweenCallback callback) {
  onUpdate_ = std::move(callback);
  return Self();
}
TweenPtr Tween::OnComplete(TweenCallback callback) {
  onComplete_ = std::move(callback);
  return Self();
}
TweenPtr Tween::OnKill(TweenCallback callback) {
  onKill_ = std::move(callback);
  return Self();
}

// hasTarget_ separates a tween that never had a target, which may run, from one whose node is
// gone, which must end.
TweenPtr Tween::SetTarget(Node* node) {
  if (node) {
    target_ = node->Weak();
    hasTarget_ = true;
  } else {
    target_.reset();
    hasTarget_ = false;
  }
  return Self();
}

TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
  ignoreTimeScale_ = ignoreTimeScale;
  return Self();
}

// Negative scales become 0 and hold the tween still; a non-finite one becomes 1.
TweenPtr Tween::SetTimeScale(float scale) {
  timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
  return Self();
}

bool Tween::RefuseNested(const char* operation) const {
  if (!parent_) return false;
  Log::Warning(std::string("[Tween] ") + operation +
               " on a tween inside a sequence is ignored; control the sequence instead");
  return true;
}

void Tween::Kill(bool complete) {
  if (RefuseNested("Kill")) return;
  if (killed_) return;
  if (complete && !complete_) {
    Complete();  // a completed top-level tween kills itself
    if (killed_) return;
  }
  // Still needed after Complete() when a callback interrupted it, for example by rewinding, and
  // the tween is not dead yet.
  KillInternal();
}

void Tween::Complete() {
  if (RefuseNested("Complete")) return;
  if (killed_ || complete_) return;
  // A tween that loops forever ends with the pass it is in.
  if (loops_ < 0) loops_ = static_cast<int>(std::min<std::int64_t>(CurrentLoopIndex() + 1, 1 << 30));
  // With passes of 1 s, no delay and a position of 2.5 s, an endless tween now has three loops, so
  // this jumps to 3 s.
  GotoPosition(TotalMicros());
}

void Tween::Pause() {
  if (RefuseNested("Pause")) return;
  paused_ = true;
}

void Tween::Play() {
  if (RefuseNested("Play")) return;
  paused_ = false;
  if (TweenManager* manager = TweenManager::Current()) manager->GetScheduler().RequestFrame();
}

double Tween::Elapsed() const {
  return static_cast<double>(std::max<std::int64_t>(0, position_ - delay_)) / 1e6;
}

double Tween::Duration(bool includeLoops) const {
  const double pass = static_cast<double>(LoopDurationMicros()) / 1e6;
  if (!includeLoops) return pass;
  if (loops_ < 0) return pass > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
  return pass * loops_;
}

// The lock ends on return, so the pointer is for immediate use and must not be kept.
Node* Tween::Target() const {
  if (!hasTarget_) return nullptr;
  auto node = target_.lock();
  return node && !node->IsDestroyed() ? node.get() : nullptr;
}

// A listener added after the end runs at once, inside this call.
void Tween::WhenDone(std::function<void()> listener) {
  if (!listener) return;
  if (done_) {
    listener();
    return;
  }
  doneListeners_.push_back(std::move(listener));
}

std::int64_t Tween::TotalMicros() const {
  const std::int64_t pass = LoopDurationMicros();
  // Endless loops of zero length would never move forward, so such a tween ends right after its
  // delay.
  if (loops_ < 0) return pass > 0 ? kForever : delay_;
  return delay_ + pass * loops_;
}

std::int64_t Tween::CurrentLoopIndex() const {
  const std::int64_t pass = LoopDurationMicros();
  if (pass <= 0 || position_ <= delay_) return 0;
  return (position_ - delay_) / pass;
}

// kForever means that nothing more will happen. With a 200,000 delay and one pass of 500,000, the
// moments are 0, 200,000 and 700,000.
std::int64_t Tween::NextEventAfter(std::int64_t position) const {
  // A leaf tween has two moments: its start (after the delay) and its end.
  if (position < 0) return 0;
  if (position < delay_) return delay_;
  const std::int64_t total = TotalMicros();
  return position < total ? total : kForever;
}

double Tween::EaseValue(double t) const {
  if (customEase_) {
    const float eased = customEase_(static_cast<float>(t));
    return std::isfinite(eased) ? eased : t;
  }
  return Evaluate(ease_, static_cast<float>(t));
}

double Tween::EasedProgressAt(std::int64_t local) const {
  const std::int64_t pass = LoopDurationMicros();
  const std::int64_t lastLoop = loops_ < 0 ? kForever : loops_ - 1;
  std::int64_t loop = 0;
  double t = 1.0;
  if (pass <= 0) {
    loop = loops_ < 0 ? 0 : lastLoop;
  } else {
    // Capping at the last loop makes the very end count as t = 1 of that pass, not t = 0 of
    // another. Two passes of 500,000 at local 1,000,000 give loop 1 and t = 1; Yoyo then turns
    // that into 0, back at the start.
    loop = std::min(local / pass, lastLoop);
    t = std::clamp(static_cast<double>(local - loop * pass) / static_cast<double>(pass), 0.0, 1.0);
  }
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
  return EaseValue(t);
}

bool Tween::TargetAlive() const {
  if (!hasTarget_) return true;
  auto node = target_.lock();
  return node && !node->IsDestroyed();
}

// Exceptions stop here, so a throwing callback cannot leave GotoPosition or KillInternal half
// done.
void Tween::Fire(const TweenCallback& callback, const char* what) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Error(std::string("[Tween] ") + what + " callback threw: " + error.what());
  } catch (...) {
    Log::Error(std::string("[Tween] ") + what + " callback threw an unknown exception");
  }
}

void Tween::GotoPosition(std::int64_t position) {
  if (killed_ || complete_) return;
  if (!TargetAlive()) {
    KillInternal();
    return;
  }
  const std::int64_t total = TotalMicros();
  // Time only moves forward here; going back takes Rewind().
  position = std::clamp(position, position_, total);
  // The started_ test lets a tween with no delay start at position 0, where the position has not
  // changed.
  if (started_ && position == position_) return;
  const std::uint64_t generation = ++generation_;
  auto interrupted = [this, generation] { return killed_ || generation_ != generation; };
  // Keeps the tween alive through callbacks that drop the last outside reference.
  const TweenPtr keepAlive = shared_from_this();

  position_ = position;
  if (!started_) {
    if (position < delay_) return;
    started_ = true;
    // Rewind() leaves valuesCaptured_ and startFired_ set, so a replay uses the original start
    // values and OnStart fires once.
    if (!valuesCaptured_) {
      valuesCaptured_ = true;
      CaptureStartValues();
    }
    if (!startFired_) {
      startFired_ = true;
      Fire(onStart_, "OnStart");
      if (interrupted()) return;
      // OnStart may have destroyed the node, and rendering would write through pointers into it.
      if (!TargetAlive()) {
        KillInternal();
        return;
      }
    }
  }
  RenderLocal(position - delay_);
  if (interrupted()) return;
  Fire(onUpdate_, "OnUpdate");
  if (interrupted()) return;
  if (position < total) return;
  complete_ = true;
  Fire(onComplete_, "OnComplete");
  if (killed_) return;
  NotifyDone();
  if (!parent_) KillInternal();
}

// done_ is not reset, so listeners hear of the first completion only, while OnComplete fires on
// each replay.
void Tween::Rewind() {
  if (killed_) return;
  ++generation_;
  position_ = 0;
  started_ = false;
  complete_ = false;
  if (TargetAlive()) RewindToStart();
}

void Tween::KillInternal() {
  if (killed_) return;
  const TweenPtr keepAlive = shared_from_this();
  // Set before any callback runs, so a Kill() from within OnKill returns at once.
  killed_ = true;
  ++generation_;
  KillChildren();
  Fire(onKill_, "OnKill");
  NotifyDone();
}

void Tween::NotifyDone() {
  if (done_) return;
  done_ = true;
  // With done_ already set and the list moved out, a listener that calls WhenDone gets an
  // immediate call and does not disturb this loop.
  auto listeners = std::move(doneListeners_);
  doneListeners_.clear();
  for (auto& listener : listeners) listener();
}

// Dropping the callbacks also breaks reference cycles in which one of them captured this tween.
void Tween::ReleaseResources() {
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
  customEase_ = nullptr;
  doneListeners_.clear();
  ReleaseOwned();
}

}  // namespace engine
