// Test loop for tweens: a manual frame loop with a 10 ms step and a tween manager on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "support/ManualLoop.h"

namespace tween_testing {

inline constexpr std::int64_t kStepMicros = 10'000;

struct TweenLoop {
  testing_support::ManualLoop loop;
  engine::TweenManager tweens{loop.scheduler};

  TweenLoop() {
    loop.scheduler.SetStepMicros(kStepMicros);
    engine::TweenManager::SetCurrent(&tweens);
  }
  ~TweenLoop() {
    if (engine::TweenManager::Current() == &tweens) engine::TweenManager::SetCurrent(nullptr);
  }
  void Advance(std::int64_t millis) { loop.Advance(millis); }
  // Frame time in whole milliseconds.
  std::int64_t NowMillis() const { return loop.scheduler.NowMicros() / 1000; }
};

// "name@ms" lines, to compare what fired when.
struct EventLog {
  explicit EventLog(const TweenLoop* frameLoop) : loop(frameLoop) {}
  const TweenLoop* loop;
  std::vector<std::string> lines;
  void Add(const std::string& name) {
    lines.push_back(name + "@" + std::to_string(loop ? loop->NowMillis() : 0));
  }
};

}  // namespace tween_testing
