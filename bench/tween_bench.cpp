// Cost of one frame of the tween layer with many value tweens and sequences running.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/tween/Factories.h"
#include "engine/tween/TweenManager.h"

namespace {

void BM_FloatTweensPerFrame(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  engine::ManualClock clock;
  engine::Scheduler scheduler(clock);
  engine::TweenManager manager(scheduler);
  // Tweens are created against the current manager, so this comes before the first To call. It is
  // cleared again at the end because the manager is a local of this function.
  engine::TweenManager::SetCurrent(&manager);
  std::vector<float> values(count, 0.0f);
  for (std::size_t i = 0; i < count; ++i) {
    // The vector gets its full size up front and never grows, so the pointers held by the lambdas
    // stay valid.
    float* value = &values[i];
    // Each tween lasts 1 ms longer than the one before, from 0.5 s to 1.499 s for 1000 tweens,
    // which spreads their turning points over many frames.
    engine::tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f,
                             0.5 + 0.001 * static_cast<double>(i))
        ->SetLoops(-1, engine::LoopType::Yoyo);
  }
  for (auto _ : state) {
    scheduler.AdvanceMicros(engine::Scheduler::kDefaultStepMicros);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
  engine::TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_FloatTweensPerFrame)->Arg(1000);

void BM_SequencesPerFrame(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  engine::ManualClock clock;
  engine::Scheduler scheduler(clock);
  engine::TweenManager manager(scheduler);
  engine::TweenManager::SetCurrent(&manager);
  std::vector<float> values(count, 0.0f);
  int calls = 0;
  for (std::size_t i = 0; i < count; ++i) {
    float* value = &values[i];
    auto get = [value] { return *value; };
    auto set = [value](float v) { *value = v; };
    // One loop takes 0.7 s: 0.3 up to 1, the callback, 0.3 back to 0, then a 0.1 pause. Ending at
    // 0 lets the next loop start from the same value.
    engine::tween::NewSequence()
        ->Append(engine::tween::To<float>(get, set, 1.0f, 0.3))
        ->AppendCallback([&calls] { ++calls; })
        ->Append(engine::tween::To<float>(get, set, 0.0f, 0.3))
        ->AppendInterval(0.1)
        ->SetLoops(-1);
  }
  for (auto _ : state) {
    scheduler.AdvanceMicros(engine::Scheduler::kDefaultStepMicros);
    benchmark::DoNotOptimize(values.data());
  }
  benchmark::DoNotOptimize(calls);
  // An item here is a whole sequence, so 250 items a frame stand for 500 value tweens.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
  engine::TweenManager::SetCurrent(nullptr);
}
BENCHMARK(BM_SequencesPerFrame)->Arg(250);

}  // namespace

BENCHMARK_MAIN();
