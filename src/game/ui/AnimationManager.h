// The animation queue of the game window: the big UI animations run one group at a time, lowest
// sync type first, and input is blocked (InputBlocker) from the first group until the queue runs
// empty. Entries of one sync type that are next to each other in the queue run together; entries
// added while a group runs are sorted in (stably) and run in a later group.
//
// An animation that fails (throws) or is cancelled does not stop the queue: the failure is logged
// with the entry's sync type (a cancellation, the normal end when its view goes away, as info), its onComplete still runs, the next group follows, and input is
// freed when the queue is empty. Destroying the manager drops the waiting entries; a group that is
// still running finishes on its own and then frees the input.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/ui/AnimationSettings.h"

namespace game {

class AnimationManager {
 public:
  AnimationManager();
  ~AnimationManager();
  AnimationManager(const AnimationManager&) = delete;
  AnimationManager& operator=(const AnimationManager&) = delete;

  // Queues the entry (stable re-sort by sync type); on an idle queue the work starts at once.
  void AddAnimation(AnimationSettings animationSettings);
  // Whether `animationSettingsSync` is the type of the group started last (SPIN before the first).
  bool IsAnimationOn(AnimationSettingsSync animationSettingsSync) const;

  // The queue is being worked off (input blocked).
  bool IsRunning() const { return state_->_isCurrentAnim; }
  // Entries waiting for their group (the running group not included).
  std::size_t QueuedCount() const { return state_->_animationQueue.size(); }
  AnimationSettingsSync CurrentAnimType() const { return state_->_currentAnimType; }

 private:
  // Shared with the running queue routine, so that it never outlives what it works on.
  struct State {
    std::vector<AnimationSettings> _animationQueue;
    bool _isCurrentAnim = false;
    AnimationSettingsSync _currentAnimType = AnimationSettingsSync::SPIN;
    bool alive = true;
  };

  static engine::Task<> ShowAnimation(std::shared_ptr<State> state);
  // Takes the front group off the queue and starts each of its entries.
  static std::vector<engine::Task<>> GetAndRunAllSyncAnimations(State& state);
  static engine::Task<> RunAnimation(AnimationSettings nextAnimation);

  std::shared_ptr<State> state_;
};

}  // namespace game
