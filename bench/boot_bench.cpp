// A headless boot of every manager to the loaded state, through the game's startup function, on
// a manual frame loop (offline, over a data folder that already holds a save). Run it with
// STARSPIN_CONTENT_DIR set to the content folder (or from the source root).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/platform/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "game/boot/GameStartup.h"
#include "game/shell/UiController.h"

namespace {

std::filesystem::path ContentFolder() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

// Returns the frames it took, or -1 when the boot did not reach the loaded state.
int BootOnce(const std::filesystem::path& dataFolder) {
  engine::ManualClock clock;
  engine::Scheduler scheduler(clock);
  engine::Scheduler::SetCurrent(&scheduler);
  engine::ManualTimeSource time(engine::ManualTimeSource::FromUnixSeconds(1'767'225'600), &clock);
  engine::FixedNetworkReachability offline(false);
  int frames = -1;
  {
    engine::Scene scene(scheduler);
    game::GameContext context;
    context.scene = &scene;
    context.scheduler = &scheduler;
    context.time = &time;
    context.dataFolder = dataFolder;
    context.contentFolder = ContentFolder();
    context.reachability = &offline;
    auto session = game::StartGame(context);
    for (int frame = 1; session && frame <= 600; ++frame) {
      scheduler.AdvanceFrames(1);
      if (session->Ui().GetState() == game::UiController::State::Loaded) {
        frames = frame;
        break;
      }
    }
  }
  engine::Scheduler::SetCurrent(nullptr);
  return frames;
}

void BM_HeadlessBootToLoaded(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const auto dataFolder = std::filesystem::temp_directory_path() /
                          ("starspin_boot_bench_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dataFolder);
  if (BootOnce(dataFolder) < 0) state.SkipWithError("the boot did not reach the loaded state");
  int frames = 0;
  for (auto _ : state) {
    frames = BootOnce(dataFolder);
    benchmark::DoNotOptimize(frames);
  }
  state.counters["frames_to_loaded"] = frames;
  std::filesystem::remove_all(dataFolder);
  engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_HeadlessBootToLoaded)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
