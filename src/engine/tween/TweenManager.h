// Runs the tweens: one ticker on the scheduler at tick_order::kTweens advances every live tween
// by the frame's time. The first manager made becomes Current(), which the factories use.
// A tween taken in during a frame starts advancing on the next frame. Destroying the manager kills
// the tweens it still runs (their OnKill fires and their awaiters return). Finished tweens are
// let go (their callbacks released) at the end of the manager's frame, never inside a callback.
// While a tween runs (not paused) the manager asks the scheduler for the next frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/tasks/Scheduler.h"
#include "engine/tween/Tween.h"

namespace engine {

class Node;

class TweenManager {
 public:
  explicit TweenManager(Scheduler& scheduler);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager the factories use: the first one made, until it is destroyed.
  static TweenManager* Current();
  static void SetCurrent(TweenManager* manager);

  // Takes a tween in; it advances from the next frame on. Nested or finished tweens are refused.
  void Add(const TweenPtr& tween);

  // Tweens still running here (paused ones included, tweens moved into sequences not).
  std::size_t ActiveCount() const;
  // Kills every tween bound to `node` (with `complete`, jumps them to their end first).
  // Returns how many were killed.
  int KillTweensOf(const Node* node, bool complete = false);
  void KillAll(bool complete = false);

  // Speed of every tween that does not ignore it (1 is normal; negative counts as 0).
  void SetTimeScale(float scale);
  float TimeScale() const { return timeScale_; }

  Scheduler& GetScheduler() const { return scheduler_; }

 private:
  void Tick(const FrameInfo& frame);
  void DropFinished();
  std::vector<TweenPtr> LiveTweens() const;

  Scheduler& scheduler_;
  int tickerId_ = 0;
  float timeScale_ = 1.0f;
  std::vector<TweenPtr> tweens_;
};

}  // namespace engine
