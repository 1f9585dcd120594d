// One merge on a full grid (24 items, the first-play picture progress) including the save file it
// writes: the level-up's save and the removal's save, each through the real save manager (JSON,
// cipher, replace of the file). Run it with STARSPIN_CONTENT_DIR set to the content folder (or
// from the source root).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/platform/Log.h"
#include "game/save/SaveManager.h"
#include "game/storage/IStorageItemState.h"
#include "game/storage/StorageGridRules.h"
#include "game/storage/StorageWorld.h"

namespace {

using namespace game;

std::filesystem::path FreshFolder() {
  std::random_device seed;
  auto folder = std::filesystem::temp_directory_path() / ("starspin-storage-bench-" + std::to_string(seed()));
  std::filesystem::create_directories(folder);
  return folder;
}

void AddCoins(StorageManager& storage, const IStorageItemData& coins, int level) {
  StorageItemSave record;
  record.type = StorageItemType::Coins;
  record.level = level;
  storage.TryAddNewItemToStorage(&coins, record, 0);
}

void BM_MergeWithItsSave(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const auto folder = FreshFolder();
  {
    storage_test::StorageWorld world;
    world.Load();
    SaveManager save(folder);
    save.Init(&world.remoteConfig);
    save.Load({}).Result();
    save.CurrentSave().isPrivacyPolicyAccepted = true;
    storage_test::StorageSession session(world, save);
    save.SetManagersToSave({&session.collection, &session.storage});
    save.ResolveDependencies();
    world.analytics.ResolveDependencies(&save);
    StorageManager& storage = session.storage;
    const IStorageItemData& coins = world.Coins();

    for (auto _ : state) {
      state.PauseTiming();
      // Cell 7 holds a coins item; when it nears the last level it is replaced by a level-2 one
      // (the lowest empty cell is 7, then 12). An equal item then lands on cell 12.
      if (storage.ItemsInStorage()[7]->CurrentLevel() >= 6) {
        storage.RemoveItem(storage.ItemsInStorage()[7]);
        AddCoins(storage, coins, 2);
      }
      AddCoins(storage, coins, storage.ItemsInStorage()[7]->CurrentLevel());
      world.analyticsService.Clear();
      state.ResumeTiming();

      const DropResult result = DropItem(storage, 12, 7);
      benchmark::DoNotOptimize(result.outcome);
      if (result.outcome != DropOutcome::Merged) {
        state.SkipWithError("the drop did not merge");
        break;
      }
    }
  }
  std::filesystem::remove_all(folder);
  engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_MergeWithItsSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
