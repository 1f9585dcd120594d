// The whole game booted headless over a save of the bench's making and past its play button, for
// the benches that measure a real tab; plus the frame timer and offscreen renderer they share.
//
// A game lives in its own temporary data folder. Only one may live at a time (it is made the
// current scheduler and tween manager, and the boot fills the one manager registry): destroy the
// old one before making the next. The input blocker is process-wide and stays set when a game
// goes in the middle of a queued animation, so each game starts with it cleared.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputRouter.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Random.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scripting/SceneQuery.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameStartup.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/ui/InputBlocker.h"
#include "game/shell/UiController.h"

namespace bench_game {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
inline constexpr int kFramesPerSecond = 60;

inline std::filesystem::path ContentFolder() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

// A returning player's record (consent given, tutorial done, plenty of coins) with every grid cell
// open and no items; `seed` fills in the rest.
using SaveSeed = std::function<void(game::GameSave&)>;

inline void WriteSave(const std::filesystem::path& folder, const SaveSeed& seed) {
  game::SaveManager save(folder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  game::GameSave& record = save.CurrentSave();
  record.isPrivacyPolicyAccepted = true;
  record.isBaseTutorialCompleted = true;
  record.gameCount = 3;
  record.basicCurrency = 10'000;
  record.storageCellStates.assign(25, {game::StorageGridCellLockLevel::unlocked});
  record.storageItemStates.clear();
  if (seed) seed(record);
  save.Save();
}

// A part of a picture: unlocked, revealed, and the positions placed so far.
inline game::PicturePartSave Part(bool unlocked, bool revealed, std::vector<int> positions = {}) {
  game::PicturePartSave part;
  part.isUnlock = unlocked;
  part.isRevealed = revealed;
  part.revealedPositions = std::move(positions);
  return part;
}

inline game::StorageItemSave Item(game::StorageItemType type, int level, int cell) {
  game::StorageItemSave item;
  item.type = type;
  item.level = level;
  item.gridPosition = cell;
  return item;
}

struct BootedGame {
  explicit BootedGame(const SaveSeed& seed) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Scheduler::SetCurrent(&scheduler);
    engine::TweenManager::SetCurrent(&tweens);
    engine::Random::Shared().Seed(7);  // the same draws every run and every cycle
    game::InputBlocker::Instance().SetIsBlocked(false);
    data = std::filesystem::temp_directory_path() /
           ("starspin-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    WriteSave(data, seed);
    game::GameContext context;
    context.scene = &scene;
    context.scheduler = &scheduler;
    context.time = &time;
    context.dataFolder = data;
    context.contentFolder = ContentFolder();
    context.reachability = &offline;
    session = game::StartGame(context);
    for (int frame = 0; frame < 600 && session && !Loaded(); ++frame) scheduler.AdvanceFrames(1);
    if (!Loaded()) return;
    if (!Click("PlayButton")) return;
    playing = AdvanceUntilVisible("StoragePanel", 3 * kFramesPerSecond);
    scheduler.Advance(600);  // the tab's opening animations end
  }
  ~BootedGame() {
    session.reset();
    if (engine::TweenManager::Current() == &tweens) engine::TweenManager::SetCurrent(nullptr);
    if (engine::Scheduler::Current() == &scheduler) engine::Scheduler::SetCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  bool Loaded() const { return session && session->Ui().GetState() == game::UiController::State::Loaded; }

  engine::Node* Find(const std::string& name, int index = 0) const {
    return engine::FindVisible(scene, name, index);
  }
  // Clicks the index-th visible node of that name; false when there is none.
  bool Click(const std::string& name, int index = 0) {
    engine::Node* node = Find(name, index);
    if (node) input.ClickNode(node);
    return node != nullptr;
  }
  // Steps frames until a node of that name shows (true) or maxFrames have gone (false).
  bool AdvanceUntilVisible(const std::string& name, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      if (Find(name)) return true;
      scheduler.AdvanceFrames(1);
    }
    return Find(name) != nullptr;
  }

  std::filesystem::path data;
  engine::ManualClock clock;
  engine::Scheduler scheduler{clock};
  engine::ManualTimeSource time{engine::ManualTimeSource::FromUnixSeconds(1'767'225'600), &clock};
  engine::TweenManager tweens{scheduler};
  engine::FixedNetworkReachability offline{false};
  engine::Scene scene{scheduler};
  engine::InputRouter router{scene};
  engine::InputSimulator input{router, 0, &scheduler};
  std::unique_ptr<game::GameSession> session;
  bool playing = false;
};

// This thread's processor time in milliseconds.
inline double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Times of single frames, reported as counters: median_ms, p95_ms and max_ms of the wall time
// (the benchmark's own figure is the mean), and cpu_median_ms and cpu_max_ms of this thread's
// processor time, which other work on a shared machine disturbs far less.
class FrameTimes {
 public:
  FrameTimes() {
    wall_.reserve(4096);
    cpu_.reserve(4096);
  }
  void Start() {
    start_ = std::chrono::steady_clock::now();
    cpuStart_ = ThreadCpuMs();
  }
  void Stop() {
    cpu_.push_back(ThreadCpuMs() - cpuStart_);
    wall_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count());
  }
  void Report(benchmark::State& state) {
    if (wall_.empty()) return;
    std::sort(wall_.begin(), wall_.end());
    std::sort(cpu_.begin(), cpu_.end());
    state.counters["median_ms"] = wall_[wall_.size() / 2];
    state.counters["p95_ms"] = wall_[wall_.size() * 95 / 100];
    state.counters["max_ms"] = wall_.back();
    state.counters["cpu_median_ms"] = cpu_[cpu_.size() / 2];
    state.counters["cpu_max_ms"] = cpu_.back();
  }

 private:
  std::vector<double> wall_;
  std::vector<double> cpu_;
  std::chrono::steady_clock::time_point start_;
  double cpuStart_ = 0.0;
};

inline std::unique_ptr<engine::SdlRenderer> MakeRenderer() {
  engine::SdlRendererSettings settings;
  settings.contentRoot = ContentFolder();
  return engine::SdlRenderer::CreateOffscreen(settings, kWidth, kHeight);
}

// Makes a fresh game and brings it to a measured state; false when it cannot.
using Reach = std::function<bool(std::unique_ptr<BootedGame>&)>;

// A tab's frames in cycles of cycleFrames: `begin` makes a fresh game in the measured state, then
// every frame of the cycle is stepped and, with a renderer, drawn. Only the update (no renderer)
// or only the draw is timed.
struct CycleRunner {
  Reach begin;
  int cycleFrames = kFramesPerSecond;

  // Runs the cycles, drawing them on an offscreen renderer when `draw` is set.
  void Run(benchmark::State& state, bool draw) {
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (draw && !(renderer = MakeRenderer())) {
      state.SkipWithError("no offscreen renderer");
      return;
    }
    Run(state, renderer.get());
  }

  void Run(benchmark::State& state, engine::SdlRenderer* renderer) {
    std::unique_ptr<BootedGame> game;
    FrameTimes times;
    int frame = cycleFrames;
    for (auto _ : state) {
      state.PauseTiming();
      if (frame == cycleFrames) {
        game.reset();
        if (!begin(game) || !game) {
          state.SkipWithError("the tab did not reach the measured state");
          break;
        }
        // The art of the new scene rasterised, and its steady sizes given their scaled copies
        // (which takes tens of milliseconds once, when a tab first shows).
        for (int warm = 0; renderer && warm < 3; ++warm) renderer->Render(game->scene);
        frame = 0;
      }
      if (renderer) {
        game->scheduler.AdvanceFrames(1);
        state.ResumeTiming();
        times.Start();
        renderer->Render(game->scene);
        times.Stop();
      } else {
        state.ResumeTiming();
        times.Start();
        game->scheduler.AdvanceFrames(1);
        times.Stop();
      }
      ++frame;
    }
    times.Report(state);
    if (game) state.counters["tweens"] = static_cast<double>(game->tweens.ActiveCount());
    if (renderer) {
      state.counters["images"] = static_cast<double>(renderer->LastFrame().images);
      state.counters["missing"] = static_cast<double>(renderer->LastFrame().missingSprites);
    }
    game.reset();
  }
};

// A fresh game in the state `reach` brings it to, and an offscreen renderer; false (told on
// stderr) when either fails.
inline bool ReachWithRenderer(const Reach& reach, std::unique_ptr<BootedGame>& game,
                              std::unique_ptr<engine::SdlRenderer>& renderer) {
  if (!(renderer = MakeRenderer())) return false;
  if (reach(game)) return true;
  std::fprintf(stderr, "the game did not reach the state\n");
  return false;
}

// Draws the state `reach` brings a fresh game to into a PNG file; 0 on success.
inline int WriteStatePng(const char* path, const Reach& reach) {
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<BootedGame> game;
  if (!ReachWithRenderer(reach, game, renderer)) return 1;
  for (int frame = 0; frame < 3; ++frame) renderer->Render(game->scene);
  if (!renderer->SavePng(path)) return 1;
  std::printf("wrote %s (%zu images, %zu texts, %zu tweens)\n", path, renderer->LastFrame().images,
              renderer->LastFrame().texts, game->tweens.ActiveCount());
  return 0;
}

// Steps and draws `frames` frames from the state `reach` brings a fresh game to and prints the
// slowest draws (by this thread's processor time, which a busy machine disturbs less than the
// wall time also shown) with their frame number (from 1), to find what makes a worst frame; 0 on
// success.
inline int PrintSlowFrames(const Reach& reach, int frames, std::size_t top = 8) {
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::unique_ptr<BootedGame> game;
  if (!ReachWithRenderer(reach, game, renderer)) return 1;
  for (int warm = 0; warm < 3; ++warm) renderer->Render(game->scene);
  struct Draw {
    double cpuMs;
    double ms;
    int frame;
    long rasters;  // sprite rasters the frame added to the cache (evictions aside)
  };
  std::vector<Draw> draws;
  for (int frame = 1; frame <= frames; ++frame) {
    game->scheduler.AdvanceFrames(1);
    const auto before = static_cast<long>(renderer->Sprites().TextureCount());
    const double cpuStart = ThreadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    renderer->Render(game->scene);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    draws.push_back({ThreadCpuMs() - cpuStart, ms, frame, static_cast<long>(renderer->Sprites().TextureCount()) - before});
  }
  std::sort(draws.begin(), draws.end(), [](const Draw& a, const Draw& b) { return a.cpuMs > b.cpuMs; });
  for (std::size_t i = 0; i < std::min(top, draws.size()); ++i)
    std::printf("  frame %4d (%5d ms): draw %7.3f ms cpu, %7.3f ms wall, %ld new sprite rasters\n", draws[i].frame,
                draws[i].frame * 1000 / kFramesPerSecond, draws[i].cpuMs, draws[i].ms, draws[i].rasters);
  return 0;
}

}  // namespace bench_game
