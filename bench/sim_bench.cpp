// Throughput of the economy simulator: whole simulated players on the shipped content with the
// built-in defaults, in one process (the tool runs one such process per core). Run it with
// STARSPIN_CONTENT_DIR set to the content folder (or from the source root). The "spins"
// counter is simulated spins per second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"
#include "game/simulation/PlayerSimulation.h"

namespace {

std::filesystem::path Content() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

void BM_SimulatedPlayer(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  game::simulation::SimulationSetup setup;
  setup.contentFolder = Content();
  setup.seed = 7;
  game::simulation::ReadSharedContent(setup);  // as each worker process has it
  std::int64_t spins = 0;
  int player = 0;
  for (auto _ : state) {
    std::string error;
    auto record = game::simulation::SimulatePlayer(setup, player++, error);
    if (!record) {
      state.SkipWithError(error.c_str());
      break;
    }
    spins += record->totalSpins;
  }
  state.counters["spins"] = benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kIsRate);
  state.counters["spins_per_player"] =
      benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimulatedPlayer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
