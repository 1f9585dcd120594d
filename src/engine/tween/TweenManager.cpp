/*
 * Keeps the list of tweens that run on their own and moves them forward from a scheduler ticker.
 * Add stamps a tween with the current frame and asks for a frame; Tick then turns frame time into
 * a step, hands it to GotoPosition and finally lets DropFinished sweep the list. User callbacks
 * can run inside these calls and add or kill tweens, so the loops go by index or over a copy, and
 * Tick removes entries only in the sweep that follows its loop.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {
namespace {
TweenManager* gCurrent = nullptr;
}

TweenManager::TweenManager(Scheduler& scheduler) : scheduler_(scheduler) {
  tickerId_ = scheduler_.AddTicker(tick_order::kTweens, [this](const FrameInfo& frame) { Tick(frame); });
  if (!gCurrent) gCurrent = this;
}

TweenManager::~TweenManager() {
  scheduler_.RemoveTicker(tickerId_);
  if (gCurrent == this) gCurrent = nullptr;
  // Killing may start new tweens from OnKill callbacks; those are killed in the next round.
  for (int round = 0; round < 8 && !tweens_.empty(); ++round) {
    // Moved out first, because OnKill may call Add, which would push into the vector being walked.
    auto tweens = std::move(tweens_);
    tweens_.clear();
    for (auto& tween : tweens) {
      if (!tween->parent_) tween->KillInternal();
    }
    for (auto& tween : tweens) {
      if (!tween->parent_) tween->ReleaseResources();
    }
  }
}

TweenManager* TweenManager::Current() { return gCurrent; }
void TweenManager::SetCurrent(TweenManager* manager) { gCurrent = manager; }

void TweenManager::Add(const TweenPtr& tween) {
  if (!tween) return;
  if (tween->parent_ || tween->killed_ || tween->complete_) {
    Log::Warning("[TweenManager] A nested or finished tween cannot be run on its own; ignored");
    return;
  }
  if (std::find(tweens_.begin(), tweens_.end(), tween) != tweens_.end()) return;
  tween->addedFrame_ = scheduler_.Frame().frame;
  tweens_.push_back(tween);
  scheduler_.RequestFrame();
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) {
    return !t->killed_ && !t->parent_;
  }));
}

std::vector<TweenPtr> TweenManager::LiveTweens() const {
  std::vector<TweenPtr> live;
  for (const auto& tween : tweens_) {
    if (!tween->killed_ && !tween->parent_) live.push_back(tween);
  }
  return live;
}

int TweenManager::KillTweensOf(const Node* node, bool complete) {
  if (!node) return 0;
  int killed = 0;
  for (const auto& tween : LiveTweens()) {
    // killed_ is tested again, since the callbacks of an earlier kill in this loop may have ended
    // this tween too.
    if (!tween->hasTarget_ || tween->killed_) continue;
    const auto target = tween->target_.lock();
    if (target.get() != node) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  for (const auto& tween : LiveTweens()) tween->Kill(complete);
}

void TweenManager::SetTimeScale(float scale) {
  timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 1.0f;
}

void TweenManager::Tick(const FrameInfo& frame) {
  // By index: tweens made by callbacks are appended meanwhile and wait for the next frame.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // A copy of the pointer, not a reference: a callback that adds a tween can make the vector
    // reallocate.
    const TweenPtr tween = tweens_[i];
    if (tween->killed_ || tween->parent_) continue;
    if (!tween->TargetAlive()) {
      tween->KillInternal();
      continue;
    }
    if (tween->paused_ || tween->addedFrame_ >= frame.frame) continue;
    double scale = tween->timeScale_;
    if (!tween->ignoreTimeScale_) scale *= timeScale_;
    // At scale 1 the integer passes through untouched; otherwise the product is rounded, so 16667
    // at 0.5 gives 8334.
    const std::int64_t step = scale == 1.0 ? frame.deltaMicros
                                           : std::llround(static_cast<double>(frame.deltaMicros) * scale);
    if (step <= 0) continue;
    // Capping the step at the room left keeps the sum from overflowing near kForever.
    const std::int64_t room = Tween::kForever - tween->position_;
    tween->GotoPosition(tween->position_ + std::min(step, room));
  }
  DropFinished();
  const bool moving = std::any_of(tweens_.begin(), tweens_.end(), [](const TweenPtr& tween) {
    return !tween->killed_ && !tween->parent_ && !tween->paused_;
  });
  if (moving) scheduler_.RequestFrame();
}

void TweenManager::DropFinished() {
  std::vector<TweenPtr> finished;
  std::erase_if(tweens_, [&finished](const TweenPtr& tween) {
    if (tween->parent_) return true;  // now owned by its sequence
    if (!tween->killed_) return false;
    finished.push_back(tween);
    return true;
  });
  // Released only after erase_if is done, so destructors of captured objects do not meet a
  // half-compacted list.
  for (auto& tween : finished) tween->ReleaseResources();
}

}  // namespace engine
