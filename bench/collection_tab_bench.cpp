// One frame of the real collection: the whole game booted headless over a save of a player on the
// second picture (the first complete, the third locked).
//
//   BM_CollectionGridUpdate      update and tweens of the collection tab's grid of pictures
//   BM_CollectionGridDraw540     its SDL offscreen draw at 540 x 960
//   BM_PartFinishedUpdate        update and tweens of the part-finished flight: from the finished
//                                part's artwork showing over the fading board, while it flies and
//                                sizes onto its place in the picture and the picture fades in
//                                around it, until the congratulations popup shows
//   BM_PartFinishedDraw540       the draw of those frames
//
// The flight is set off by opening, on the puzzle tab, a chest whose first piece fills the last
// free position of the part (its second piece finds no place and turns into coins). Each flight
// starts from a freshly booted game. Each benchmark's own figure is the mean frame; the counters
// give the median and the worst.
//
// Besides the benchmarks:
//   bench_collection_tab_bench --png-grid FILE         draws the grid into FILE
//   bench_collection_tab_bench --png-flight MS FILE    draws the flight MS milliseconds in
//   bench_collection_tab_bench --flight-frames         prints how many frames the flight lasts
//   bench_collection_tab_bench --slow-frames           the slowest draws of the flight, by frame
//   bench_collection_tab_bench --costs grid|MS         what each kind of image costs the draw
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

constexpr int kGridCycleFrames = 10 * bench_game::kFramesPerSecond;
constexpr int kMaxFlightFrames = 15 * bench_game::kFramesPerSecond;
// From the artwork showing to the congratulations popup (see --flight-frames).
constexpr int kFlightFrames = 312;
constexpr int kLastFreePosition = 10;

// Taurus complete, Gemini's first part done and its second begun; a few coins items and chests.
void SeedGridSave(game::GameSave& save) {
  save.pictureStates = {
      {"taurus", {Part(true, true), Part(true, true), Part(true, true), Part(true, true)}},
      {"gemini", {Part(true, true), Part(true, false, {0, 1, 2, 4, 5, 6, 9}), Part(false, false), Part(false, false)}},
      {"cancer", {Part(false, false), Part(false, false), Part(false, false), Part(false, false)}},
  };
  save.storageItemStates = {
      Item(StorageItemType::Coins, 3, 6),       Item(StorageItemType::Coins, 2, 8),
      Item(StorageItemType::BasicChest, 2, 11), Item(StorageItemType::Coins, 1, 16),
  };
  save.unlockedElements = {"coin_1", "coin_2", "coin_3", "basic_chest_1", "basic_chest_2"};
}

// The same player one piece short of Gemini's second part, with one two-piece picture chest
// whose pieces are of the lowest rarity, the rarity of that last position.
void SeedFinishSave(game::GameSave& save) {
  SeedGridSave(save);
  std::vector<int>& placed = save.pictureStates[1].partsStates[1].revealedPositions;
  placed.clear();
  for (int position = 0; position < 16; ++position)
    if (position != kLastFreePosition) placed.push_back(position);
  save.storageItemStates = {Item(StorageItemType::PictureChest, 1, 12), Item(StorageItemType::Coins, 2, 8)};
  save.unlockedElements = {"coin_1", "coin_2", "picture_gemini_chest_1"};
}

bool OpenGrid(std::unique_ptr<BootedGame>& game) {
  game = std::make_unique<BootedGame>(SeedGridSave);
  if (!game->playing || !game->Click("TabButton", 2)) return false;
  game->scheduler.Advance(600);
  return game->Find("PictureCollectionPanel") != nullptr && game->Find("PictureView") == nullptr;
}

// A fresh game at the first frame of the finished part's artwork over the board.
bool StartFlight(std::unique_ptr<BootedGame>& game) {
  game = std::make_unique<BootedGame>(SeedFinishSave);
  if (!game->playing || !game->Click("TabButton", 0)) return false;
  game->scheduler.Advance(800);
  if (!game->Click("OpenButton")) return false;
  return game->AdvanceUntilVisible("FinishPartPanel", kMaxFlightFrames);
}

void Run(benchmark::State& state, bool flight, bool draw) {
  bench_game::CycleRunner runner;
  runner.begin = flight ? StartFlight : OpenGrid;
  runner.cycleFrames = flight ? kFlightFrames : kGridCycleFrames;
  runner.Run(state, draw);
}

void BM_CollectionGridUpdate(benchmark::State& state) { Run(state, false, false); }
void BM_CollectionGridDraw540(benchmark::State& state) { Run(state, false, true); }
void BM_PartFinishedUpdate(benchmark::State& state) { Run(state, true, false); }
void BM_PartFinishedDraw540(benchmark::State& state) { Run(state, true, true); }
BENCHMARK(BM_CollectionGridUpdate)->Unit(benchmark::kMicrosecond)->Iterations(kGridCycleFrames);
BENCHMARK(BM_CollectionGridDraw540)->Unit(benchmark::kMillisecond)->Iterations(kGridCycleFrames / 2);
BENCHMARK(BM_PartFinishedUpdate)->Unit(benchmark::kMicrosecond)->Iterations(3 * kFlightFrames);
BENCHMARK(BM_PartFinishedDraw540)->Unit(benchmark::kMillisecond)->Iterations(2 * kFlightFrames);

// The grid (flightMs < 0) or the flight that long after the artwork showed.
bench_game::Reach After(int flightMs) {
  return [flightMs](std::unique_ptr<BootedGame>& game) {
    if (flightMs < 0) return OpenGrid(game);
    if (!StartFlight(game)) return false;
    game->scheduler.Advance(flightMs);
    return true;
  };
}

int PrintFlightFrames() {
  std::unique_ptr<BootedGame> game;
  if (!StartFlight(game)) return 1;
  for (int frame = 1; frame <= kMaxFlightFrames; ++frame) {
    game->scheduler.AdvanceFrames(1);
    if (game->Find("CongratulationsPopup")) {
      std::printf("the congratulations popup shows %d frames after the artwork\n", frame);
      return 0;
    }
  }
  std::printf("no congratulations popup within %d frames\n", kMaxFlightFrames);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--png-grid") == 0) return bench_game::WriteStatePng(argv[2], After(-1));
  if (argc >= 4 && std::strcmp(argv[1], "--png-flight") == 0)
    return bench_game::WriteStatePng(argv[3], After(std::atoi(argv[2])));
  if (argc >= 2 && std::strcmp(argv[1], "--flight-frames") == 0) return PrintFlightFrames();
  if (argc >= 2 && std::strcmp(argv[1], "--slow-frames") == 0)
    return bench_game::PrintSlowFrames(StartFlight, kFlightFrames);
  if (argc >= 3 && std::strcmp(argv[1], "--costs") == 0)
    return bench_game::PrintStateCosts(After(std::strcmp(argv[2], "grid") == 0 ? -1 : std::atoi(argv[2])));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
