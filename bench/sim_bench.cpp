// Throughput of the economy simulator: whole simulated players on the shipped content with the
// built-in defaults.
//   BM_SimulatedPlayer     one player after another in this process (the tool runs one such
//                          process per core)
//   BM_PlayersOnAllCores   10,000 players as the tool runs them: one forked worker per core
// Run it with STARSPIN_CONTENT_DIR set to the content folder (or from the source root). The
// "spins" counter is simulated spins per second; "workers" the processes that made them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/platform/Log.h"
#include "game/simulation/PlayerSimulation.h"
#include "game/simulation/WorkerPool.h"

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

void BM_PlayersOnAllCores(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  game::simulation::SimulationSetup setup;
  setup.contentFolder = Content();
  setup.seed = 1;
  const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::int64_t spins = 0;
  for (auto _ : state) {
    const game::simulation::PlayersRun run = game::simulation::RunPlayers(setup, 10000, workers);
    if (!run.errors.empty() || run.records.empty()) {
      state.SkipWithError(run.errors.empty() ? "no player was simulated" : run.errors.front().c_str());
      break;
    }
    for (const game::simulation::PlayerRecord& record : run.records) spins += record.totalSpins;
  }
  state.counters["spins"] = benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kIsRate);
  state.counters["workers"] = workers;
}
BENCHMARK(BM_PlayersOnAllCores)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
