// Saving a full mid-game record (25 cells, 24 items, 3 pictures with progress): the whole
// SaveManager::Save (indented JSON, cipher, temporary file flushed to disk, rename), and its parts
// apart so the disk flush can be told from the CPU work. Also a load of the same file, and the
// refusal of a 100 MB file (set aside unread; the copy kept beside it is part of the cost).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/platform/Log.h"
#include "game/save/GameSaveJson.h"
#include "game/save/Rijndael.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveTestRecords.h"

namespace {

// Times saving and loading of a mid-game record, each benchmark that touches the disk working in
// its own randomly named temporary folder, which is removed when the benchmark ends. A helper
// prepares a manager holding the record; the JSON and cipher benchmarks skip the manager and work
// in memory. Setup stays outside the timed loops, so a folder must be declared before whatever
// uses it and outlive the loop.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("starspin-save-bench-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::unique_ptr<game::SaveManager> MidGameManager(const std::filesystem::path& folder) {
  auto manager = std::make_unique<game::SaveManager>(folder);
  manager->Init(nullptr);
  manager->Load({}).Result();
  // The record goes in after Load, because Load sets the current save itself and would replace it.
  manager->CurrentSave() = game::save_testing::MidGame();
  manager->SetManagersToSave({});
  return manager;
}

void BM_SaveMidGameRecord(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  ScratchFolder folder;
  auto manager = MidGameManager(folder.Path());
  for (auto _ : state) {
    manager->Save();
  }
  // Every pass saves to the same path, so this is the size of the last file, read before the
  // folder goes.
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(manager->SavePath()));
}
BENCHMARK(BM_SaveMidGameRecord)->Unit(benchmark::kMicrosecond);

void BM_WriteMidGameJson(benchmark::State& state) {
  const game::GameSave save = game::save_testing::MidGame();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string json = game::WriteGameSaveJson(save);
    bytes = json.size();
    benchmark::DoNotOptimize(json);
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteMidGameJson)->Unit(benchmark::kMicrosecond);

void BM_EncryptMidGameJson(benchmark::State& state) {
  const std::string json = game::WriteGameSaveJson(game::save_testing::MidGame());
  // Built once, so the loop times encryption and the result's allocation but not the cipher's
  // construction.
  game::Rijndael cipher;
  for (auto _ : state) {
    auto bytes = cipher.Encrypt(json);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_EncryptMidGameJson)->Unit(benchmark::kMicrosecond);

void BM_LoadMidGameSave(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  ScratchFolder folder;
  // The temporary manager is gone after this statement; only its file is left for the loop to
  // read.
  MidGameManager(folder.Path())->Save();
  for (auto _ : state) {
    // A new manager each pass makes every load start from the disk, with its construction and
    // destruction in the measured time.
    game::SaveManager manager(folder.Path());
    manager.Init(nullptr);
    manager.Load({}).Result();
    benchmark::DoNotOptimize(manager.CurrentSave().gameCount);
  }
}
BENCHMARK(BM_LoadMidGameSave)->Unit(benchmark::kMicrosecond);

void BM_RefuseOversizedSave(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  ScratchFolder folder;
  const std::filesystem::path save = game::SaveManager::SavePathIn(folder.Path());
  {
    // The inner block closes the stream before the loop, so all 100 chunks of 1 MiB (104,857,600
    // bytes) are written out before the first load.
    std::ofstream file(save, std::ios::binary);
    const std::string chunk(1 << 20, 'x');
    for (int i = 0; i < 100; ++i) file << chunk;
  }
  for (auto _ : state) {
    game::SaveManager manager(folder.Path());
    manager.Init(nullptr);
    manager.Load({}).Result();
    benchmark::DoNotOptimize(manager.CurrentSave().gameCount);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["file_mb"] = static_cast<double>(std::filesystem::file_size(save)) / (1 << 20);
  // Linux reports this peak in kilobytes, hence the 1024. It covers the whole process so far, so
  // benchmarks run earlier can raise it; run this one alone for its own figure.
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_RefuseOversizedSave)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
