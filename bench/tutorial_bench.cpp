// One frame of the first-time tutorial's overlay over the real storage tab: the whole game booted
// headless over a first play's save (consent given, the tutorial not done, the first-play grid),
// played into a step as a new player would (the guided spin, the merges).
//
//   BM_TutorialSpinStepDraw540    the SDL offscreen draw at 540 x 960 of step 1_1 (the game dimmed
//                                 around the spin button, the hand tapping it)
//   BM_TutorialMergeStepDraw540   the same for step 3_2 (four cells lit, the hand dragging)
//
// Each benchmark's own figure is the mean frame; the counters give the median and the worst.
//
// Besides the benchmarks:
//   bench_tutorial_bench --png-spin FILE     draws step 1_1 into FILE
//   bench_tutorial_bench --png-merge FILE    draws step 3_2 into FILE
//   bench_tutorial_bench --costs spin|merge  what each kind of image costs the draw
// Run with STARSPIN_CONTENT_DIR set to the content folder (or from the source root).
#include <cstdio>
#include <cstring>

#include "DrawCosts.h"
#include "game/save/FirstPlayState.h"

namespace {

using bench_game::BootedGame;

constexpr int kCycleFrames = 10 * bench_game::kFramesPerSecond;
constexpr int kStepWaitFrames = 15 * bench_game::kFramesPerSecond;

void SeedFirstPlay(game::GameSave& save) {
  save.isBaseTutorialCompleted = false;
  save.gameCount = 1;
  save.basicCurrency = 500;
  game::SetUpFirstGamePlay(save);
}

// Drags one grid cell's item onto another, as the player's finger would.
bool DragCell(BootedGame& game, int from, int to) {
  engine::Node* source = game.Find("StorageGridCell", from);
  engine::Node* target = game.Find("StorageGridCell", to);
  if (!source || !target) return false;
  game.input.Drag(source->Transform().WorldCenter(), target->Transform().WorldCenter(), 10);
  return true;
}

// A fresh game with step 1_1 shown and its bubble popped up.
bool ReachSpinStep(std::unique_ptr<BootedGame>& game) {
  game = std::make_unique<BootedGame>(SeedFirstPlay);
  if (!game->playing || !game->AdvanceUntilVisible("Step1_1", kStepWaitFrames)) return false;
  game->scheduler.Advance(900);
  return true;
}

// A fresh game played into step 3_2.
bool ReachMergeStep(std::unique_ptr<BootedGame>& game) {
  if (!ReachSpinStep(game) || !game->Click("SpinButton")) return false;
  if (!game->AdvanceUntilVisible("Step2_1", kStepWaitFrames)) return false;
  game->scheduler.Advance(600);
  if (!DragCell(*game, 12, 13) || !game->AdvanceUntilVisible("Step3_1", kStepWaitFrames)) return false;
  game->scheduler.Advance(600);
  if (!DragCell(*game, 13, 7) || !game->AdvanceUntilVisible("Step3_2", kStepWaitFrames)) return false;
  game->scheduler.Advance(900);
  return true;
}

void Run(benchmark::State& state, const bench_game::Reach& reach) {
  bench_game::CycleRunner runner;
  runner.begin = reach;
  runner.cycleFrames = kCycleFrames;
  runner.Run(state, true);
}

void BM_TutorialSpinStepDraw540(benchmark::State& state) { Run(state, ReachSpinStep); }
void BM_TutorialMergeStepDraw540(benchmark::State& state) { Run(state, ReachMergeStep); }
BENCHMARK(BM_TutorialSpinStepDraw540)->Unit(benchmark::kMillisecond)->Iterations(kCycleFrames);
BENCHMARK(BM_TutorialMergeStepDraw540)->Unit(benchmark::kMillisecond)->Iterations(kCycleFrames);

bench_game::Reach StepNamed(const char* name) {
  return std::strcmp(name, "merge") == 0 ? bench_game::Reach(ReachMergeStep) : bench_game::Reach(ReachSpinStep);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--png-spin") == 0) return bench_game::WriteStatePng(argv[2], ReachSpinStep);
  if (argc >= 3 && std::strcmp(argv[1], "--png-merge") == 0) return bench_game::WriteStatePng(argv[2], ReachMergeStep);
  if (argc >= 3 && std::strcmp(argv[1], "--costs") == 0) return bench_game::PrintStateCosts(StepNamed(argv[2]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
