// The update of one frame while the reels spin, saving as the game does: the whole game booted
// headless over a returning player's save (every cell open, an empty board, plenty of coins) in a
// real data folder, the spin button pressed through the input path every few seconds, and every
// frame from the press until the items have landed on the board timed. A spin saves when it takes
// its coins and once for every item it puts on the board, so the frames that save are among them.
//
//   BM_SpinUpdateFrame   update and tweens of one frame (the benchmark's figure is the mean);
//                        max_ms is the worst frame's wall time, cpu_max_ms its processor time
//                        on the frame loop's thread
//
// Run with STARSPIN_CONTENT_DIR set to the content folder (or from the source root).
#include <benchmark/benchmark.h>

#include <memory>

#include "game/core/ManagerHandler.h"
#include "game/slots/SlotPanel.h"
#include "game/slots/SpinButton.h"
#include "game/storage/StoragePanel.h"

#include "BootedGame.h"

namespace {

using bench_game::BootedGame;
using bench_game::FrameTimes;

// From the press until the third item has landed, at 60 frames a second.
constexpr int kSpinFrames = 4 * bench_game::kFramesPerSecond;
// Spins per booted game: the board (25 cells) keeps room for three more items every time.
constexpr int kSpinsPerGame = 7;

bool PressSpin(BootedGame& game) {
  auto* panel = game.scene.Root()->GetComponentInChildren<game::StoragePanel>();
  if (!panel || !panel->GetView().slotPanel) return false;
  const game::SpinButton* button = panel->GetView().slotPanel->GetView().spinButton;
  if (!button) return false;
  game.input.Click(button->GetNode()->Transform().WorldPosition());
  return true;
}

int ItemsOnBoard() {
  int items = 0;
  for (const auto& item : game::ManagerHandler::Instance()->StorageManager()->ItemsInStorage()) items += item ? 1 : 0;
  return items;
}

void BM_SpinUpdateFrame(benchmark::State& state) {
  std::unique_ptr<BootedGame> game;
  FrameTimes times;
  int frame = kSpinFrames;
  int spins = kSpinsPerGame;
  int spinsStarted = 0;
  int itemsLanded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (frame == kSpinFrames) {
      if (spins == kSpinsPerGame) {
        if (game) itemsLanded += ItemsOnBoard();
        game.reset();
        game = std::make_unique<BootedGame>(nullptr);
        spins = 0;
      }
      if (!game->playing || !PressSpin(*game)) {
        state.SkipWithError("the storage tab with its spin button did not open");
        break;
      }
      ++spins;
      ++spinsStarted;
      frame = 0;
    }
    state.ResumeTiming();
    times.Start();
    game->scheduler.AdvanceFrames(1);
    times.Stop();
    ++frame;
  }
  if (game) itemsLanded += ItemsOnBoard();
  times.Report(state);
  state.counters["spins"] = spinsStarted;
  state.counters["items_landed"] = itemsLanded;
  game.reset();
}
BENCHMARK(BM_SpinUpdateFrame)->Unit(benchmark::kMicrosecond)->Iterations(3 * kSpinsPerGame * kSpinFrames);

}  // namespace

BENCHMARK_MAIN();
