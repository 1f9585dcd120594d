// One frame of the booted game window, headless, on the storage tab with the top bar's coins
// flying (a grant of 10 coins is started again whenever the last one has landed): the update
// and tweens of the whole game, and the SDL offscreen draw at the window's 540 x 960 with the
// renderer's fast paths and without them. Run with STARSPIN_CONTENT_DIR set to the content
// folder (or from the source root).
//
//   bench_game_window_bench --png FILE [--reference]   draws one such frame into FILE
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/input/InputRouter.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/platform/Random.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scripting/SceneQuery.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "game/boot/GameStartup.h"
#include "game/core/ManagerHandler.h"
#include "game/core/ManagerInterfaces.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/shell/UiController.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFramesBetweenGrants = 60;

std::filesystem::path ContentFolder() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

engine::Node* FindNode(engine::Node& from, const std::string& name) {
  if (from.Name() == name && from.ActiveInHierarchy()) return &from;
  for (engine::Node* child : from.Children()) {
    if (engine::Node* found = FindNode(*child, name)) return found;
  }
  return nullptr;
}

// A first launch's save with the first-time tutorial done, so that play opens the window itself.
void WriteTutorialDoneSave(const std::filesystem::path& dataFolder) {
  game::SaveManager save(dataFolder);
  save.Init(nullptr);
  save.Load({}).Result();
  save.SetManagersToSave({});
  save.CurrentSave().isBaseTutorialCompleted = true;
  save.Save();
}

// The whole game booted and playing, over a fresh data folder (the tutorial done).
struct PlayingGame {
  std::filesystem::path dataFolder = std::filesystem::temp_directory_path() /
                                     ("starspin_window_bench_" + std::to_string(std::random_device{}()));
  engine::ManualClock clock;
  engine::Scheduler scheduler{clock};
  engine::ManualTimeSource time{engine::ManualTimeSource::FromUnixSeconds(1'767'225'600), &clock};
  engine::FixedNetworkReachability offline{false};
  std::unique_ptr<engine::Scene> scene;
  std::unique_ptr<game::GameSession> session;
  int frame = 0;

  PlayingGame() {
    engine::Scheduler::SetCurrent(&scheduler);
    engine::Random::Shared().Seed(7);  // the same reels and board every run
    std::filesystem::create_directories(dataFolder);
    WriteTutorialDoneSave(dataFolder);
    scene = std::make_unique<engine::Scene>(scheduler);
    game::GameContext context;
    context.scene = scene.get();
    context.scheduler = &scheduler;
    context.time = &time;
    context.dataFolder = dataFolder;
    context.contentFolder = ContentFolder();
    context.reachability = &offline;
    session = game::StartGame(context);
    for (int i = 0; session && i < 600; ++i) {
      scheduler.AdvanceFrames(1);
      if (session->Ui().GetState() == game::UiController::State::Loaded) break;
    }
    if (!Loaded()) return;
    // The player's way in: the consent, then play.
    engine::InputRouter router(*scene);
    engine::InputSimulator pointer(router, 0, &scheduler);
    for (const char* button : {"PrivacyPolicyButton", "AcceptButton", "PlayButton"}) {
      if (engine::Node* node = FindNode(*scene->Root(), button)) pointer.ClickNode(node);
      scheduler.AdvanceFrames(60);
    }
    scheduler.AdvanceFrames(300);  // the storage tab shows; opening animations end
  }
  ~PlayingGame() {
    session.reset();
    scene.reset();
    engine::Scheduler::SetCurrent(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
  }
  bool Loaded() const { return session && session->Ui().GetState() == game::UiController::State::Loaded; }

  // One frame; every kFramesBetweenGrants frames ten more coins set off for the counter.
  void Step() {
    if (frame++ % kFramesBetweenGrants == 0) {
      if (auto* registry = game::ManagerHandler::Instance(); registry && registry->CurrencyManager()) {
        registry->CurrencyManager()->InvokeCurrencyAnimation({540.0f, 700.0f}, 10, {}, {}, true);
      }
    }
    scheduler.AdvanceFrames(1);
  }
};

std::unique_ptr<engine::SdlRenderer> MakeRenderer(bool fastPaths) {
  engine::SdlRendererSettings settings;
  settings.contentRoot = ContentFolder();
  settings.fastPaths = fastPaths;
  return engine::SdlRenderer::CreateOffscreen(settings, kWidth, kHeight);
}

void BM_GameWindowUpdateAndTweens(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  PlayingGame game;
  if (!game.Loaded()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  for (auto _ : state) game.Step();
}
BENCHMARK(BM_GameWindowUpdateAndTweens)->Unit(benchmark::kMicrosecond);

void DrawFrames(benchmark::State& state, bool fastPaths) {
  engine::Log::SetConsoleEnabled(false);
  PlayingGame game;
  auto renderer = MakeRenderer(fastPaths);
  if (!game.Loaded() || !renderer) {
    state.SkipWithError("no game or no offscreen renderer");
    return;
  }
  for (int i = 0; i < 3; ++i) renderer->Render(*game.scene);  // rasterise the art once
  for (auto _ : state) {
    state.PauseTiming();
    game.Step();
    state.ResumeTiming();
    renderer->Render(*game.scene);
  }
  state.counters["images"] = static_cast<double>(renderer->LastFrame().images);
  state.counters["texts"] = static_cast<double>(renderer->LastFrame().texts);
}

void BM_GameWindowDraw540(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_GameWindowDraw540)->Unit(benchmark::kMillisecond);

void BM_GameWindowDraw540GeneralPaths(benchmark::State& state) { DrawFrames(state, false); }
BENCHMARK(BM_GameWindowDraw540GeneralPaths)->Unit(benchmark::kMillisecond);

// What the renderer holds after a first launch has shown each tab for two seconds (storage,
// puzzle, collection, storage again): its live textures and their pixel bytes (sprite rasters
// with their scaled and turned copies, texts, panel and shade rasters). Figures, not times: one
// iteration.
void BM_FirstLaunchRendererMemory(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  PlayingGame game;
  auto renderer = MakeRenderer(true);
  if (!game.Loaded() || !renderer) {
    state.SkipWithError("no game or no offscreen renderer");
    return;
  }
  engine::InputRouter router(*game.scene);
  engine::InputSimulator pointer(router, 0, &game.scheduler);
  for (auto _ : state) {
    for (int tab : {1, 0, 2, 1}) {
      if (engine::Node* button = engine::FindVisible(*game.scene, "TabButton", tab)) pointer.ClickNode(button);
      for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        renderer->Render(*game.scene);
      }
    }
  }
  const engine::SpriteCache::Usage sprites = renderer->Sprites().MemoryUsage();
  constexpr double kMb = 1024.0 * 1024.0;
  const std::size_t panelBytes = renderer->Panels().Bytes() + renderer->Shades().RasterBytes();
  state.counters["textures"] = static_cast<double>(sprites.textures + renderer->Texts().TextureCount() +
                                                   renderer->Panels().Count() + renderer->Shades().RasterCount());
  state.counters["texture_MB"] =
      static_cast<double>(sprites.textureBytes + renderer->Texts().TextureBytes() + panelBytes) / kMb;
  state.counters["sprite_MB"] = static_cast<double>(sprites.textureBytes) / kMb;
  state.counters["text_MB"] = static_cast<double>(renderer->Texts().TextureBytes()) / kMb;
}
BENCHMARK(BM_FirstLaunchRendererMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int WritePng(const char* path, bool fastPaths) {
  engine::Log::SetConsoleEnabled(false);
  PlayingGame game;
  auto renderer = MakeRenderer(fastPaths);
  if (!game.Loaded() || !renderer) return 1;
  for (int i = 0; i < 25; ++i) game.Step();  // coins on their way
  for (int i = 0; i < 3; ++i) renderer->Render(*game.scene);
  if (!renderer->SavePng(path)) return 1;
  std::printf("wrote %s (%zu images, %zu texts)\n", path, renderer->LastFrame().images, renderer->LastFrame().texts);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--png") == 0) {
    return WritePng(argv[2], !(argc >= 4 && std::strcmp(argv[3], "--reference") == 0));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
