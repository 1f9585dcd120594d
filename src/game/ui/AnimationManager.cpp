/*
 * Works through a queue of UI animations in groups, with input blocked for the whole run.
 * AddAnimation sorts an entry in and, when nothing runs, starts the detached ShowAnimation loop,
 * which starts a group, waits for all of it and then looks at the queue again. The loop and the
 * manager share one State, so entries added meanwhile are found by the same run, and the manager
 * may be destroyed while a group plays. Failures of an animation are caught per entry in
 * RunAnimation.
 */
#include "game/ui/AnimationManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Cancellation.h"
#include "game/ui/InputBlocker.h"

namespace game {
namespace {

constexpr const char* kTag = "[AnimationManager] ";

std::string TypeName(AnimationSettingsSync sync) { return std::string(AnimationSettingsSyncName(sync)); }

// Runs an entry's callback; a throwing callback is logged and the queue goes on.
void RunCallback(const std::function<void()>& callback, const char* which, AnimationSettingsSync sync) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kTag) + "The " + which + " callback of a " + TypeName(sync) +
                       " animation failed: " + e.what());
  } catch (...) {
    engine::Log::Error(std::string(kTag) + "The " + which + " callback of a " + TypeName(sync) +
                       " animation failed");
  }
}

}  // namespace

AnimationManager::AnimationManager() : state_(std::make_shared<State>()) {}

AnimationManager::~AnimationManager() {
  // Ends the loop after its current group; the routine's own pointer keeps the State valid until
  // then.
  state_->alive = false;
  state_->_animationQueue.clear();
}

void AnimationManager::AddAnimation(AnimationSettings animationSettings) {
  auto& queue = state_->_animationQueue;
  queue.push_back(std::move(animationSettings));
  // Being stable, the sort puts a new entry behind waiting ones of its type: adding a 2 to types
  // 2, 5 gives 2, 2, 5 with the new one second.
  std::stable_sort(queue.begin(), queue.end(), [](const AnimationSettings& a, const AnimationSettings& b) {
    return static_cast<int>(a.syncType) < static_cast<int>(b.syncType);
  });
  if (!state_->_isCurrentAnim) ShowAnimation(state_).Forget();
}

bool AnimationManager::IsAnimationOn(AnimationSettingsSync animationSettingsSync) const {
  return animationSettingsSync == state_->_currentAnimType;
}

engine::Task<> AnimationManager::ShowAnimation(std::shared_ptr<State> state) {
  // Marked running before the blocker speaks, so that a listener adding an entry joins this run.
  state->_isCurrentAnim = true;
  InputBlocker::Instance().Block();
  while (state->alive && !state->_animationQueue.empty()) {
    state->_isCurrentAnim = true;
    try {
      co_await engine::WhenAll(GetAndRunAllSyncAnimations(*state));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string(kTag) + "An animation group failed: " + e.what());
    }
  }
  // Cleared before the unblock, so a listener that adds an entry at that moment starts a new run;
  // with the flag still set, the entry would wait in a queue that no loop reads.
  state->_isCurrentAnim = false;
  InputBlocker::Instance().Unblock();
}

std::vector<engine::Task<>> AnimationManager::GetAndRunAllSyncAnimations(State& state) {
  std::vector<engine::Task<>> running;
  auto& queue = state._animationQueue;
  if (queue.empty()) return running;
  const AnimationSettingsSync groupType = queue.front().syncType;
  // An entry may queue another while it starts; the queue is read afresh after each start.
  while (!queue.empty() && queue.front().syncType == groupType) {
    // Taken off the queue before it starts, because its callbacks may call AddAnimation, which
    // re-sorts the vector and invalidates references into it. If a type 3 entry queues a 1 here,
    // the 1 becomes the front, the loop ends, and a second 3 waits for a later group.
    AnimationSettings entry = std::move(queue.front());
    queue.erase(queue.begin());
    state._currentAnimType = entry.syncType;
    running.push_back(RunAnimation(std::move(entry)));
  }
  return running;
}

engine::Task<> AnimationManager::RunAnimation(AnimationSettings nextAnimation) {
  const AnimationSettingsSync sync = nextAnimation.syncType;
  RunCallback(nextAnimation.onBefore, "before", sync);
  try {
    if (!nextAnimation.animation) {
      engine::Log::Error(std::string(kTag) + "A " + TypeName(sync) + " animation has nothing to play");
    } else if (engine::Task<> animation = nextAnimation.animation(); !animation.IsValid()) {
      engine::Log::Error(std::string(kTag) + "A " + TypeName(sync) + " animation did not start");
    } else {
      co_await animation;
    }
  } catch (const engine::OperationCanceled&) {
    // The normal end of an animation whose view went away (a closed window, the game quitting).
    engine::Log::Info(std::string(kTag) + "A " + TypeName(sync) + " animation was cancelled");
  } catch (const std::exception& e) {
    engine::Log::Error(std::string(kTag) + "A " + TypeName(sync) + " animation failed: " + e.what() +
                       "; the queue goes on");
  } catch (...) {
    engine::Log::Error(std::string(kTag) + "A " + TypeName(sync) + " animation failed; the queue goes on");
  }
  // Reached after success, failure and cancellation alike, since the handlers above do not
  // rethrow.
  RunCallback(nextAnimation.onComplete, "complete", sync);
}

}  // namespace game
