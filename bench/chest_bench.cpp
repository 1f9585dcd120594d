// One chest opening on the booted game, including the save file write it triggers: a level-1
// basic chest is put on the free centre cell of the first-play grid (not timed) and opened. The
// board fills as the iterations run (parts complete and pay along the way); when the collection
// has nothing left to reveal, a fresh game is booted (not timed). Run with STARSPIN_CONTENT_DIR
// set to the content folder (or from the source root).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "engine/platform/Log.h"
#include "game/boot/BootFixture.h"
#include "game/core/ManagerHandler.h"
#include "game/save/GameSave.h"

namespace {

struct BootedGame {
  explicit BootedGame(const std::filesystem::path& dataFolder) {
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    launch = std::make_unique<game::testing::Launch>(loop, dataFolder);
    boot = std::make_unique<engine::Task<>>(launch->boot->Boot({}));
    loop.Advance(2000);
  }
  bool Ready() const { return boot->IsCompletedSuccessfully() && game::ManagerHandler::Instance(); }

  testing_support::ManualLoop loop;
  std::unique_ptr<game::testing::Launch> launch;
  std::unique_ptr<engine::Task<>> boot;
};

const game::IStorageItemData* BasicChestFamily(game::IDataManager& data) {
  for (const game::IStorageItemData* family : data.StorageData().BasicStorageItems())
    if (family->GetType() == game::StorageItemType::BasicChest) return family;
  return nullptr;
}

void BM_OpenChestWithItsSave(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const auto dataFolder = std::filesystem::temp_directory_path() /
                          ("starspin_chest_bench_" + std::to_string(std::random_device{}()));
  auto game = std::make_unique<BootedGame>(dataFolder);
  if (!game->Ready()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  std::size_t pieces = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!game::ManagerHandler::Instance()->JigsawPuzzleManager()->IsPartToReveal()) {
      game.reset();
      game = std::make_unique<BootedGame>(dataFolder);
    }
    game::ManagerHandler& managers = *game::ManagerHandler::Instance();
    game::StorageItemSave record;
    record.type = game::StorageItemType::BasicChest;
    record.level = 1;
    managers.StorageManager()->TryAddNewItemToStorage(BasicChestFamily(*managers.DataManager()), record, 0);
    game::StorageItemStatePtr chest = managers.StorageManager()->ItemsInStorage()[12];
    state.ResumeTiming();

    pieces += managers.ItemManager()->OpenChest(chest).size();
  }
  state.counters["pieces"] = benchmark::Counter(static_cast<double>(pieces), benchmark::Counter::kAvgIterations);
  game.reset();
  std::filesystem::remove_all(dataFolder);
  engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_OpenChestWithItsSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
