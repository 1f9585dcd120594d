// A manual frame loop with tweens and a scene for the benches, made the current scheduler and
// tween manager while it lives.
#pragma once

#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/TweenManager.h"

namespace bench_scene {

struct BenchLoop {
  engine::ManualClock clock;
  engine::Scheduler scheduler{clock};
  engine::TweenManager tweens{scheduler};
  engine::Scene scene{scheduler};

  BenchLoop() {
    engine::Scheduler::SetCurrent(&scheduler);
    engine::TweenManager::SetCurrent(&tweens);
  }
  ~BenchLoop() {
    if (engine::TweenManager::Current() == &tweens) engine::TweenManager::SetCurrent(nullptr);
    if (engine::Scheduler::Current() == &scheduler) engine::Scheduler::SetCurrent(nullptr);
  }
  BenchLoop(const BenchLoop&) = delete;
  BenchLoop& operator=(const BenchLoop&) = delete;
};

}  // namespace bench_scene
