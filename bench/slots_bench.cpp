// The slot machine inside the booted game (headless, offline, fresh data folder): one spin with
// its grid adds and the save each add triggers, and 10,000 spins with their grid adds while saving
// is switched off. The items a spin adds are taken off the grid again outside the measurement
// (or, for the 10,000 spins, as part of it, since saving is off), so the grid never fills. Run it
// with STARSPIN_CONTENT_DIR set to the content folder (or from the source root).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "game/core/ManagerHandler.h"
#include "game/boot/GameStartup.h"
#include "game/slots/ISlotResult.h"
#include "game/slots/SpinItemsToGrid.h"
#include "game/storage/StorageEventArgs.h"
#include "game/shell/UiController.h"

namespace {

std::filesystem::path ContentFolder() {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("content");
}

// A booted game on a manual loop, with the items each spin adds recorded for removal.
class BootedGame {
 public:
  BootedGame()
      : scheduler_(clock_),
        time_(engine::ManualTimeSource::FromUnixSeconds(1'767'225'600), &clock_),
        offline_(false),
        dataFolder_(std::filesystem::temp_directory_path() /
                    ("starspin_slots_bench_" + std::to_string(std::random_device{}()))) {
    engine::Scheduler::SetCurrent(&scheduler_);
    std::filesystem::create_directories(dataFolder_);
    scene_ = std::make_unique<engine::Scene>(scheduler_);
    game::GameContext context;
    context.scene = scene_.get();
    context.scheduler = &scheduler_;
    context.time = &time_;
    context.dataFolder = dataFolder_;
    context.contentFolder = ContentFolder();
    context.reachability = &offline_;
    session_ = game::StartGame(context);
    for (int frame = 0; session_ && frame < 600 && !IsLoaded(); ++frame) scheduler_.AdvanceFrames(1);
    if (!IsLoaded() || !game::ManagerHandler::Instance()) return;
    const auto& registry = *game::ManagerHandler::Instance();
    slot = registry.SlotManager();
    storage = registry.StorageManager();
    currency = registry.CurrencyManager();
    save = registry.SaveManager();
    storage->OnItemAddedFromSlot().AddTyped<game::OnNewItemArgs>(
        [this](const void*, const game::OnNewItemArgs& args) { added.push_back(args.ItemState); });
  }
  ~BootedGame() {
    session_.reset();
    scene_.reset();
    engine::Scheduler::SetCurrent(nullptr);
    std::filesystem::remove_all(dataFolder_);
  }

  bool Ready() const { return slot && storage && currency && save; }

  // One spin and its grid adds; false when the slot machine refused it.
  bool SpinAndAdd() {
    game::SlotResultPtr result;
    if (!slot->TrySpin(result)) return false;
    game::AddSpinItemsToGrid(*result, *storage);
    return true;
  }

  void TakeAddedItemsOff() {
    for (const auto& item : added) storage->RemoveItem(item);
    added.clear();
  }

  void KeepCoinsForSpins() {
    if (currency->BasicCurrency() < 1000) currency->AddCurrencySilent(100'000);
  }

  game::ISlotManager* slot = nullptr;
  game::IStorageManager* storage = nullptr;
  game::ICurrencyManager* currency = nullptr;
  game::ISaveManager* save = nullptr;
  std::vector<game::StorageItemStatePtr> added;

 private:
  bool IsLoaded() const { return session_ && session_->Ui().GetState() == game::UiController::State::Loaded; }

  engine::ManualClock clock_;
  engine::Scheduler scheduler_;
  engine::ManualTimeSource time_;
  engine::FixedNetworkReachability offline_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<game::GameSession> session_;
};

void BM_OneSpinWithGridAddsAndSave(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  {
    BootedGame game;
    if (!game.Ready()) {
      state.SkipWithError("the game did not boot to the loaded state");
    } else {
      std::int64_t items = 0;
      for (auto _ : state) {
        state.PauseTiming();
        game.KeepCoinsForSpins();
        state.ResumeTiming();
        if (!game.SpinAndAdd()) {
          state.SkipWithError("the slot machine refused a spin");
          break;
        }
        state.PauseTiming();
        items += static_cast<std::int64_t>(game.added.size());
        game.TakeAddedItemsOff();
        state.ResumeTiming();
      }
      state.counters["items_per_spin"] =
          benchmark::Counter(static_cast<double>(items), benchmark::Counter::kAvgIterations);
    }
  }
  engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_OneSpinWithGridAddsAndSave)->Unit(benchmark::kMicrosecond);

void BM_TenThousandSpinsWithoutSaving(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  {
    BootedGame game;
    if (!game.Ready()) {
      state.SkipWithError("the game did not boot to the loaded state");
    } else {
      game.save->CanSave(false);
      game.currency->AddCurrencySilent(100'000'000);
      for (auto _ : state) {
        for (int spin = 0; spin < 10'000; ++spin) {
          if (!game.SpinAndAdd()) {
            state.SkipWithError("the slot machine refused a spin");
            break;
          }
          game.TakeAddedItemsOff();
        }
        game.KeepCoinsForSpins();
      }
      game.save->CanSave(true);
    }
  }
  engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_TenThousandSpinsWithoutSaving)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
