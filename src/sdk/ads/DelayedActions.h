// Actions run on a later frame of the frame loop: After(ms, action) runs `action` on the first
// frame at least `ms` after the current frame, and never inside the call itself (a delay of 0
// means the next frame). Actions due on the same frame run in the order they were added. The
// frame ticker is registered only while actions are pending; Clear() and destruction drop them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tasks/Scheduler.h"

namespace sdk {

class DelayedActions {
 public:
  // Without a scheduler, the current one (at construction) is used.
  explicit DelayedActions(engine::Scheduler* scheduler = nullptr);
  ~DelayedActions();
  DelayedActions(const DelayedActions&) = delete;
  DelayedActions& operator=(const DelayedActions&) = delete;

  void After(std::int64_t millis, std::function<void()> action);
  void Clear();
  std::size_t Pending() const { return actions_.size(); }

 private:
  struct Entry {
    std::int64_t dueMicros;
    std::int64_t addedFrame;
    std::uint64_t sequence;
    std::function<void()> action;
  };
  void RunDue(const engine::FrameInfo& frame);
  void StopTicking();

  engine::Scheduler* scheduler_;
  std::vector<Entry> actions_;
  std::uint64_t nextSequence_ = 1;
  int tickerId_ = 0;
};

}  // namespace sdk
