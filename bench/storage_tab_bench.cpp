// One frame of the real storage tab during a spin: the whole game booted headless over a save with
// 22 items on the board and three free cells, a forced spin of three storage items (three reels
// turning, then the items flying to the grid) and a coins item cashed in at the same moment (its
// coins fly to the counter after the items land). Each cycle measures every frame from the press
// until everything has settled, then the three new items are taken off again for the next cycle.
//
//   BM_StorageTabSpinUpdate   update and tweens of one frame (mean over the cycle; max_ms counter)
//   BM_StorageTabSpinDraw540  the SDL offscreen draw of one frame at 540 x 960
//
// Besides the benchmarks:
//   bench_storage_tab_bench --png-drag FILE   draws the tab with an item being dragged into FILE
//   bench_storage_tab_bench --png-spin FILE   draws the tab mid-spin into FILE
// Run with STARSPIN_CONTENT_DIR set to the content folder (or from the source root).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/input/InputRouter.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scripting/SceneQuery.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameStartup.h"
#include "game/core/DataRecords.h"
#include "game/core/ManagerHandler.h"
#include "game/save/GameSave.h"
#include "game/save/SaveManager.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SlotStorageItem.h"
#include "game/slots/SpinButton.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageGridCell.h"
#include "game/storage/StoragePanel.h"
#include "game/shell/UiController.h"

#include "BootedGame.h"

namespace {

using bench_game::kHeight;
using bench_game::kWidth;
constexpr int kFreeCells[] = {5, 7, 9};
constexpr int kCashedCell = 10;
constexpr int kCycleFrames = 6 * 60;  // press to settled, at 60 frames a second

using bench_game::ContentFolder;

// A board with every cell open and an item in all but kFreeCells.
void WriteSave(const std::filesystem::path& folder) {
  bench_game::WriteSave(folder, [](game::GameSave& record) {
    record.basicCurrency = 1'000'000;
    for (int cell = 0; cell < 25; ++cell) {
      if (std::find(std::begin(kFreeCells), std::end(kFreeCells), cell) != std::end(kFreeCells)) continue;
      game::StorageItemSave item;
      item.type = cell % 3 == 0 ? game::StorageItemType::BasicChest : game::StorageItemType::Coins;
      item.level = cell == kCashedCell ? 5 : 1 + cell % 4;
      item.type = cell == kCashedCell ? game::StorageItemType::Coins : item.type;
      item.gridPosition = cell;
      record.storageItemStates.push_back(item);
    }
  });
}

struct TabGame {
  TabGame() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Scheduler::SetCurrent(&scheduler);
    engine::TweenManager::SetCurrent(&tweens);
    data = std::filesystem::temp_directory_path() /
           ("starspin-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    WriteSave(data);
    game::GameContext context;
    context.scene = &scene;
    context.scheduler = &scheduler;
    context.time = &time;
    context.dataFolder = data;
    context.contentFolder = ContentFolder();
    context.reachability = &offline;
    session = game::StartGame(context);
    for (int frame = 0; frame < 600 && session->Ui().GetState() != game::UiController::State::Loaded; ++frame)
      scheduler.AdvanceFrames(1);
    if (engine::Node* play = engine::FindVisible(scene, "PlayButton", 0)) input.ClickNode(play);
    scheduler.Advance(1000);
    panel = scene.Root()->GetComponentInChildren<game::StoragePanel>();
  }
  ~TabGame() {
    session.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }

  game::StorageGridCell& Cell(int index) { return *panel->Cell(index); }
  engine::Vec2 CellCentre(int index) { return Cell(index).GetNode()->Transform().WorldPosition(); }

  // Forces three storage items, presses spin and cashes a coins item by a double tap.
  void StartCycle() {
    game::ManagerHandler& registry = *game::ManagerHandler::Instance();
    const game::IStorageItemData* coins = nullptr;
    for (const game::IStorageItemData* family : registry.DataManager()->StorageData().BasicStorageItems())
      if (family->GetType() == game::StorageItemType::Coins) coins = family;
    registry.SlotManager()->ForceNextSpinResult({std::make_shared<game::SlotStorageItem>(coins, 1),
                                                 std::make_shared<game::SlotStorageItem>(coins, 2),
                                                 std::make_shared<game::SlotStorageItem>(coins, 1)});
    const int cashed = CoinsCell();
    input.Click(CellCentre(cashed));
    input.Click(CellCentre(cashed));
    input.Click(panel->GetView().slotPanel->GetView().spinButton->GetNode()->Transform().WorldPosition());
  }
  // The first cell whose coins item is worth something (each cycle cashes one).
  int CoinsCell() {
    const auto& items = game::ManagerHandler::Instance()->StorageManager()->ItemsInStorage();
    for (int cell = 0; cell < static_cast<int>(items.size()); ++cell)
      if (const auto* coins = game::AsCoinsState(items[cell].get()); coins && coins->CoinsValue() > 0) return cell;
    return kCashedCell;
  }
  // Takes the spin's items off again, for the next cycle.
  void EndCycle() {
    game::IStorageManager& storage = *game::ManagerHandler::Instance()->StorageManager();
    for (int cell : kFreeCells)
      if (storage.ItemsInStorage()[cell]) storage.RemoveItem(storage.ItemsInStorage()[cell]);
    scheduler.Advance(200);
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
  game::StoragePanel* panel = nullptr;
};

std::unique_ptr<engine::SdlRenderer> MakeRenderer() {
  engine::SdlRendererSettings settings;
  settings.contentRoot = ContentFolder();
  return engine::SdlRenderer::CreateOffscreen(settings, kWidth, kHeight);
}

void BM_StorageTabSpinUpdate(benchmark::State& state) {
  TabGame game;
  if (!game.panel) {
    state.SkipWithError("the storage tab did not open");
    return;
  }
  int frame = kCycleFrames;
  double maxMs = 0.0;
  for (auto _ : state) {
    if (frame == kCycleFrames) {
      state.PauseTiming();
      game.EndCycle();
      game.StartCycle();
      frame = 0;
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    game.scheduler.AdvanceFrames(1);
    maxMs = std::max(maxMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++frame;
  }
  state.counters["max_ms"] = maxMs;
  state.counters["tweens"] = static_cast<double>(game.tweens.ActiveCount());
}
BENCHMARK(BM_StorageTabSpinUpdate)->Unit(benchmark::kMicrosecond)->Iterations(4 * kCycleFrames);

void BM_StorageTabSpinDraw540(benchmark::State& state) {
  TabGame game;
  auto renderer = MakeRenderer();
  if (!game.panel || !renderer) {
    state.SkipWithError("no storage tab or no offscreen renderer");
    return;
  }
  // A profiling aid: STARSPIN_BENCH_HIDE=NAME draws the frame without the first node of that name.
  if (const char* hide = std::getenv("STARSPIN_BENCH_HIDE"))
    if (engine::Node* node = game.scene.Root()->GetComponentInChildren<game::StoragePanel>()
                                 ? engine::FindVisible(game.scene, hide, 0)
                                 : nullptr)
      node->SetActive(false);
  renderer->Render(game.scene);  // rasterise the art once
  int frame = kCycleFrames;
  double maxMs = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame == kCycleFrames) {
      game.EndCycle();
      game.StartCycle();
      frame = 0;
    }
    game.scheduler.AdvanceFrames(1);
    ++frame;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    renderer->Render(game.scene);
    maxMs = std::max(maxMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["max_ms"] = maxMs;
  state.counters["images"] = static_cast<double>(renderer->LastFrame().images);
  state.counters["missing"] = static_cast<double>(renderer->LastFrame().missingSprites);
}
BENCHMARK(BM_StorageTabSpinDraw540)->Unit(benchmark::kMillisecond)->Iterations(2 * kCycleFrames);

int WritePng(const char* path, bool drag) {
  TabGame game;
  auto renderer = MakeRenderer();
  if (!game.panel || !renderer) return 1;
  if (drag) {
    game.input.Press(game.CellCentre(11));
    game.input.Move(game.CellCentre(11) + engine::Vec2{60.0f, 20.0f});
    game.input.Move(game.CellCentre(2) + engine::Vec2{-30.0f, 150.0f});
  } else {
    game.StartCycle();
    game.scheduler.Advance(900);
  }
  for (int frame = 0; frame < 3; ++frame) renderer->Render(game.scene);
  if (!renderer->SavePng(path)) return 1;
  std::printf("wrote %s\n", path);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--png-drag") == 0) return WritePng(argv[i + 1], true);
    if (std::strcmp(argv[i], "--png-spin") == 0) return WritePng(argv[i + 1], false);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
