#include "sdk/ads/DelayedActions.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace sdk {
namespace {
// Before the component updates, so an ad's result is seen by the game in the frame it arrives.
constexpr int kTickOrder = engine::tick_order::kUpdate - 10;
}  // namespace

DelayedActions::DelayedActions(engine::Scheduler* scheduler)
    : scheduler_(scheduler ? scheduler : engine::Scheduler::Current()) {}

DelayedActions::~DelayedActions() { StopTicking(); }

void DelayedActions::After(std::int64_t millis, std::function<void()> action) {
  if (!scheduler_) {
    engine::Log::Error("[AdNetwork] No frame loop to deliver ad results on; the result is dropped");
    return;
  }
  const engine::FrameInfo& frame = scheduler_->Frame();
  const std::int64_t due = frame.nowMicros + std::max<std::int64_t>(millis, 0) * 1000;
  actions_.push_back({due, frame.frame, nextSequence_++, std::move(action)});
  scheduler_->RequestFrameAt(due);
  if (tickerId_ == 0) {
    tickerId_ = scheduler_->AddTicker(kTickOrder, [this](const engine::FrameInfo& info) { RunDue(info); });
  }
}

void DelayedActions::Clear() {
  actions_.clear();
  StopTicking();
}

void DelayedActions::StopTicking() {
  if (tickerId_ != 0 && scheduler_) scheduler_->RemoveTicker(tickerId_);
  tickerId_ = 0;
}

void DelayedActions::RunDue(const engine::FrameInfo& frame) {
  std::vector<Entry> due;
  for (auto it = actions_.begin(); it != actions_.end();) {
    if (it->dueMicros <= frame.nowMicros && it->addedFrame < frame.frame) {
      due.push_back(std::move(*it));
      it = actions_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.sequence < b.sequence;
  });
  if (actions_.empty()) StopTicking();
  for (const Entry& entry : actions_) scheduler_->RequestFrameAt(entry.dueMicros);
  // An action may add new ones (they wait for a later frame) or clear the queue.
  for (Entry& entry : due) entry.action();
}

}  // namespace sdk
