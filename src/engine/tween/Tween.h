// A tween: something that plays over time on the frame loop, driven by the TweenManager. Leaf
// tweens change one value (ValueTween.h, Factories.h); a Sequence lays tweens out on a time line.
//
// Life of a tween:
//   - it is made by a factory, registered with TweenManager::Current() and starts advancing on the
//     next frame (a tween made during a frame does not advance in that frame);
//   - after its delay it starts: its start ("from") value is read at that moment, OnStart fires;
//   - each frame it renders its value and fires OnUpdate; at its end OnComplete fires;
//   - a tween that is not inside a sequence is killed right after it completes. OnKill fires once,
//     whichever way it ends (completed, Kill(), its target destroyed, the manager going away).
//
// Kill() stops where it is; Complete() jumps to the end and fires the end callbacks. Both are
// safe from inside any callback, the tween's own included. A tween inside a sequence is driven by
// the sequence: control the sequence instead (the calls on a nested tween are refused and logged).
//
// A tween bound to a node (SetTarget; the node factories bind it) ends quietly once that node is
// destroyed: no more writes, OnKill fires, awaiters return. Inside a sequence such a piece just
// drops out and the rest of the sequence plays on.
//
// Times are seconds in the interface and whole microseconds inside, so that a frame loop with a
// fixed step lands exactly on the times it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class Node;
class Sequence;
class TweenManager;

enum class LoopType {
  Restart,  // each pass plays from the start again
  Yoyo,     // every second pass plays backwards
};

class Tween;
using TweenPtr = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  static constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. They return the tween itself so that calls can be chained; they are meant to be
  // used before the tween starts.
  TweenPtr SetEase(Ease ease);
  TweenPtr SetEase(EaseFunction curve);
  TweenPtr SetDelay(double seconds);
  // `loops` passes (-1: forever; 0 counts as 1). A tween inside a sequence cannot loop forever.
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr OnStart(TweenCallback callback);
  TweenPtr OnUpdate(TweenCallback callback);
  TweenPtr OnComplete(TweenCallback callback);
  TweenPtr OnKill(TweenCallback callback);
  // Binds the tween to a node's lifetime (nullptr unbinds).
  TweenPtr SetTarget(Node* node);
  // With true the tween ignores the manager's time scale (its own still applies).
  TweenPtr SetUpdate(bool ignoreTimeScale);
  // Speed factor of this tween alone (1 is normal; negative counts as 0).
  TweenPtr SetTimeScale(float scale);

  // Control.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();

  // State.
  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && !complete_ && !paused_; }
  bool IsComplete() const { return complete_; }
  bool IsPaused() const { return paused_; }
  // Completed or killed: what awaiters wait for.
  bool IsDone() const { return done_; }
  bool IsNested() const { return parent_ != nullptr; }
  // Seconds played after the delay, over all loops.
  double Elapsed() const;
  // Seconds of all loops (one loop with includeLoops false), without the delay; infinity for a
  // tween that loops forever.
  double Duration(bool includeLoops = true) const;
  double Delay() const { return static_cast<double>(delay_) / 1e6; }
  int Loops() const { return loops_; }
  // The bound node while it lives (nullptr otherwise).
  Node* Target() const;
  bool HasTarget() const { return hasTarget_; }

  // Runs `listener` once when the tween completes or is killed; at once when it already is.
  void WhenDone(std::function<void()> listener);

 protected:
  Tween() = default;

  // One pass of the time line, measured after the delay.
  virtual std::int64_t LoopDurationMicros() const = 0;
  // Reads the start values (called once, when the tween first starts).
  virtual void CaptureStartValues() {}
  // Shows the state at `local` microseconds after the delay (0 .. all loops), moving forward.
  virtual void RenderLocal(std::int64_t local) = 0;
  // Back to the state before the first pass (an enclosing sequence restarts a loop).
  virtual void RewindToStart() {}
  // The next time after `position` (own time line, delay included) at which something happens.
  virtual std::int64_t NextEventAfter(std::int64_t position) const;
  virtual void KillChildren() {}
  virtual void ReleaseOwned() {}
  virtual bool SupportsEase() const { return true; }
  virtual bool SupportsYoyo() const { return true; }

  // For leaf tweens: the eased progress at `local`, loops and yoyo applied.
  double EasedProgressAt(std::int64_t local) const;
  double EaseValue(double t) const;
  bool StartValuesCaptured() const { return valuesCaptured_; }
  bool TargetAlive() const;
  // Runs a user callback; an exception is logged, not passed on.
  static void Fire(const TweenCallback& callback, const char* what);

  std::int64_t TotalMicros() const;
  std::int64_t PositionMicros() const { return position_; }
  std::int64_t DelayMicros() const { return delay_; }
  LoopType GetLoopType() const { return loopType_; }

  // Moves the time line forward to `position` (delay included), firing what lies on the way.
  void GotoPosition(std::int64_t position);
  // Back to before the start, for a sequence that restarts a loop.
  void Rewind();
  // Ends the tween without the checks of Kill() (target gone, parent killed, manager closing).
  void KillInternal();
  // Drops callbacks and children once the tween is finished with, so that callbacks that hold
  // the tween's own pointer do not keep it alive.
  void ReleaseResources();

 private:
  friend class Sequence;
  friend class TweenManager;

  bool RefuseNested(const char* operation) const;
  std::int64_t CurrentLoopIndex() const;
  void NotifyDone();
  TweenPtr Self() { return shared_from_this(); }

  // Settings.
  std::int64_t delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  EaseFunction customEase_;
  float timeScale_ = 1.0f;
  bool ignoreTimeScale_ = false;
  TweenCallback onStart_;
  TweenCallback onUpdate_;
  TweenCallback onComplete_;
  TweenCallback onKill_;
  std::weak_ptr<Node> target_;
  bool hasTarget_ = false;

  // State.
  std::int64_t position_ = 0;
  std::uint64_t generation_ = 0;  // bumped by every render, rewind and kill (re-entrancy guard)
  std::int64_t addedFrame_ = 0;   // frame in which the manager took the tween in
  Tween* parent_ = nullptr;
  bool started_ = false;          // this pass has started (reset by Rewind)
  bool startFired_ = false;       // OnStart fired (once per lifetime)
  bool valuesCaptured_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool done_ = false;
  std::vector<std::function<void()>> doneListeners_;
};

}  // namespace engine
