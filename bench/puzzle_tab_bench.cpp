// One frame of the real puzzle tab: the whole game booted headless over a save whose current part
// is a 5 x 5 board with three pieces placed (22 covers on), and six chests in the queue below it.
//
//   BM_PuzzleTabIdleUpdate       update and tweens of the tab at rest
//   BM_PuzzleTabIdleDraw540      its SDL offscreen draw at 540 x 960
//   BM_PuzzleTabOpeningUpdate    update and tweens from the open button's press until the chest's
//                                three pieces have flown out, shone in their slots and landed on
//                                the board (or, for a piece with no free place, turned into coins
//                                flying to the counter)
//   BM_PuzzleTabOpeningDraw540   the draw of those frames
//
// Each benchmark's own figure is the mean frame; the counters give the median and the worst. An
// opening cycle starts from a freshly booted game, so every cycle replays the same chest.
//
// Besides the benchmarks:
//   bench_puzzle_tab_bench --png-idle FILE          draws the tab at rest into FILE
//   bench_puzzle_tab_bench --png-opening MS FILE    draws the tab MS milliseconds after the press
//   bench_puzzle_tab_bench --slow-frames            the slowest draws of an opening, by frame
//   bench_puzzle_tab_bench --costs MS               what each image costs the draw, MS after the
//                                                   press (-1: the tab at rest)
// Run with STARSPIN_CONTENT_DIR set to the content folder (or from the source root).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DrawCosts.h"

namespace {

using bench_game::BootedGame;
using bench_game::Item;
using bench_game::Part;
using game::StorageItemType;

constexpr int kIdleCycleFrames = 10 * bench_game::kFramesPerSecond;
constexpr int kOpeningCycleFrames = 6 * bench_game::kFramesPerSecond;  // press to settled
constexpr int kTabOpeningMs = 800;

// Taurus complete; Gemini's first three parts done and its 5 x 5 last part begun; six chests of
// the higher levels (three pieces each for the first ones, rarities the board partly lacks).
void SeedSave(game::GameSave& save) {
  save.pictureStates = {
      {"taurus", {Part(true, true), Part(true, true), Part(true, true), Part(true, true)}},
      {"gemini", {Part(true, true), Part(true, true), Part(true, true), Part(true, false, {0, 6, 12})}},
      {"cancer", {Part(false, false), Part(false, false), Part(false, false), Part(false, false)}},
  };
  save.storageItemStates = {
      Item(StorageItemType::BasicChest, 7, 6),  Item(StorageItemType::PictureChest, 5, 7),
      Item(StorageItemType::BasicChest, 6, 8),  Item(StorageItemType::PictureChest, 4, 11),
      Item(StorageItemType::BasicChest, 5, 12), Item(StorageItemType::PictureChest, 3, 13),
      Item(StorageItemType::Coins, 3, 16),      Item(StorageItemType::Coins, 2, 17),
      Item(StorageItemType::Coins, 1, 18),
  };
  save.unlockedElements = {"coin_1", "coin_2", "coin_3", "basic_chest_5", "basic_chest_6", "basic_chest_7",
                           "picture_gemini_chest_3", "picture_gemini_chest_4", "picture_gemini_chest_5"};
}

// A fresh game on the puzzle tab, its opening animations over.
bool OpenTab(std::unique_ptr<BootedGame>& game) {
  game = std::make_unique<BootedGame>(SeedSave);
  if (!game->playing || !game->Click("TabButton", 0)) return false;
  game->scheduler.Advance(kTabOpeningMs);
  return game->Find("JigsawPuzzlePanel") != nullptr && game->Find("OpenButton") != nullptr;
}

bool OpenTabAndChest(std::unique_ptr<BootedGame>& game) {
  return OpenTab(game) && game->Click("OpenButton");
}

void Run(benchmark::State& state, bool opening, bool draw) {
  bench_game::CycleRunner runner;
  runner.begin = opening ? OpenTabAndChest : OpenTab;
  runner.cycleFrames = opening ? kOpeningCycleFrames : kIdleCycleFrames;
  runner.Run(state, draw);
}

void BM_PuzzleTabIdleUpdate(benchmark::State& state) { Run(state, false, false); }
void BM_PuzzleTabIdleDraw540(benchmark::State& state) { Run(state, false, true); }
void BM_PuzzleTabOpeningUpdate(benchmark::State& state) { Run(state, true, false); }
void BM_PuzzleTabOpeningDraw540(benchmark::State& state) { Run(state, true, true); }
BENCHMARK(BM_PuzzleTabIdleUpdate)->Unit(benchmark::kMicrosecond)->Iterations(kIdleCycleFrames);
BENCHMARK(BM_PuzzleTabIdleDraw540)->Unit(benchmark::kMillisecond)->Iterations(kIdleCycleFrames / 2);
BENCHMARK(BM_PuzzleTabOpeningUpdate)->Unit(benchmark::kMicrosecond)->Iterations(3 * kOpeningCycleFrames);
BENCHMARK(BM_PuzzleTabOpeningDraw540)->Unit(benchmark::kMillisecond)->Iterations(2 * kOpeningCycleFrames);

// The tab at rest (afterPressMs < 0) or that long after the open button's press.
bench_game::Reach After(int afterPressMs) {
  return [afterPressMs](std::unique_ptr<BootedGame>& game) {
    if (afterPressMs < 0) return OpenTab(game);
    if (!OpenTabAndChest(game)) return false;
    game->scheduler.Advance(afterPressMs);
    return true;
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--png-idle") == 0) return bench_game::WriteStatePng(argv[2], After(-1));
  if (argc >= 4 && std::strcmp(argv[1], "--png-opening") == 0)
    return bench_game::WriteStatePng(argv[3], After(std::atoi(argv[2])));
  if (argc >= 2 && std::strcmp(argv[1], "--slow-frames") == 0)
    return bench_game::PrintSlowFrames(OpenTabAndChest, kOpeningCycleFrames);
  if (argc >= 3 && std::strcmp(argv[1], "--costs") == 0) return bench_game::PrintStateCosts(After(std::atoi(argv[2])));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
