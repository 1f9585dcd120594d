// The real window's cost against a minimal SDL window, each in a process of its own, under an X
// display (a virtual one started here when DISPLAY is unset and Xvfb is installed; skipped with a
// message otherwise):
//   - MinimalWindow: an SDL window presenting empty frames with vsync, the anchor;
//   - StillStorageTab: the game booted in its window on an open, empty storage tab: nothing moves,
//     so nothing is drawn (draws 0) and the loop sleeps;
//   - IdleStorageTab: the storage tab of a game in progress, the player doing nothing (the merge
//     hint of a half-open cell comes and goes, drawn in part: full_draws 0);
//   - WindowAfterPlay: a minute of play (spins, the three tabs) and the resident memory after it.
// Counters: cpu_pct (all threads, of one core), fps (frames run), draws and full_draws over the
// measured time, rss_mb at its end; the idle and play rows also give the ratio to the anchor.
// STARSPIN_WINDOW_SECONDS sets the measured time (default 60).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "BootedGame.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/SdlWindow.h"

namespace {

struct Figures {
  double cpuSeconds = 0.0;
  double wallSeconds = 0.0;
  long long frames = 0;
  long long draws = 0;
  long long fullDraws = 0;
  double rssMb = 0.0;
  bool ok = false;
};

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0.0;
}

double MeasuredSeconds() {
  const char* text = std::getenv("STARSPIN_WINDOW_SECONDS");
  const double seconds = text ? std::atof(text) : 60.0;
  return seconds > 0.0 ? seconds : 60.0;
}

// Runs `measure` in a child process and hands back what it wrote.
template <class Measure>
Figures InChild(Measure measure) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const Figures figures = measure();
    const ssize_t written = write(pipeEnds[1], &figures, sizeof figures);
    _exit(written == static_cast<ssize_t>(sizeof figures) ? 0 : 1);
  }
  close(pipeEnds[1]);
  Figures figures;
  if (child < 0 || read(pipeEnds[0], &figures, sizeof figures) != static_cast<ssize_t>(sizeof figures)) figures = {};
  close(pipeEnds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return figures;
}

Figures MinimalWindow(double seconds) {
  Figures figures;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return figures;
  SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        bench_game::kWidth, bench_game::kHeight, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return figures;
  const double cpu = CpuSeconds();
  const double start = Seconds();
  while (Seconds() - start < seconds) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    ++figures.frames;
    ++figures.draws;
    ++figures.fullDraws;
  }
  figures.cpuSeconds = CpuSeconds() - cpu;
  figures.wallSeconds = Seconds() - start;
  figures.rssMb = ResidentMb();
  figures.ok = true;
  return figures;
}

// The game booted in a real window on the real clock, as the app runs it.
struct WindowGame {
  explicit WindowGame(const bench_game::SaveSeed& seed) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Scheduler::SetCurrent(&scheduler);
    engine::TweenManager::SetCurrent(&tweens);
    data = std::filesystem::temp_directory_path() / ("starspin-window-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    bench_game::WriteSave(data, seed);
    engine::WindowSettings settings;
    settings.withRenderer = false;
    window = engine::SdlWindow::Create(settings);
    if (!window) return;
    window->SetHandlers({});
    game::GameContext context;
    context.scene = &scene;
    context.scheduler = &scheduler;
    context.time = &time;
    context.dataFolder = data;
    context.contentFolder = bench_game::ContentFolder();
    context.reachability = &offline;
    session = game::StartGame(context);
    engine::SdlRendererSettings draw;
    draw.contentRoot = bench_game::ContentFolder();
    loop.emplace(*window, scheduler, scene, draw);
  }
  ~WindowGame() {
    loop.reset();
    session.reset();
    window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }

  // Runs the loop until `seconds` have gone or `each` (called on every frame with the seconds
  // gone) answers false.
  template <class Each>
  void RunFor(double seconds, Each each) {
    const double start = Seconds();
    loop->Run([&](std::int64_t) {
      const double gone = Seconds() - start;
      return gone < seconds && each(gone);
    });
  }
  void Click(const std::string& name, int index = 0) {
    if (engine::Node* node = engine::FindVisible(scene, name, index)) input.ClickNode(node);
  }
  bool Shows(const std::string& name) const { return engine::FindVisible(scene, name, 0) != nullptr; }
  // Past the loading screen's play button to the storage tab, then a few seconds for what its
  // opening leaves running; false when it does not get there.
  bool ReachStorageTab() {
    bool clicked = false;
    RunFor(30.0, [&](double) {
      if (!clicked && session && session->Ui().GetState() == game::UiController::State::Loaded &&
          Shows("PlayButton")) {
        Click("PlayButton");
        clicked = true;
      }
      return !Shows("StoragePanel");
    });
    if (!Shows("StoragePanel")) return false;
    RunFor(3.0, [](double) { return true; });
    return true;
  }
  // Measures the loop over `seconds` of `each`.
  template <class Each>
  Figures Measure(double seconds, Each each) {
    Figures figures;
    const engine::FrameCounts before = loop->Counts();
    const double cpu = CpuSeconds();
    const double start = Seconds();
    RunFor(seconds, each);
    figures.cpuSeconds = CpuSeconds() - cpu;
    figures.wallSeconds = Seconds() - start;
    figures.frames = loop->Counts().frames - before.frames;
    figures.draws = loop->Counts().draws - before.draws;
    figures.fullDraws = loop->Counts().fullDraws - before.fullDraws;
    figures.rssMb = ResidentMb();
    figures.ok = true;
    return figures;
  }

  std::filesystem::path data;
  engine::RealClock clock;
  engine::Scheduler scheduler{clock};
  engine::RealTimeSource time;
  engine::TweenManager tweens{scheduler};
  engine::FixedNetworkReachability offline{false};
  engine::Scene scene{scheduler};
  engine::InputRouter router{scene};
  engine::InputSimulator input{router};
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<game::GameSession> session;
  std::optional<engine::DesktopLoop> loop;
  bool clicked = false;
  bool reached = false;
};

// The storage of a returning player in the middle of a game (the gallery's storage tab): coins
// and chests of several levels, pairs among them, and a half-open cell whose merge hint comes and
// goes as it does for an idle player.
void MidGameStorage(game::GameSave& save) {
  using game::StorageItemType;
  const struct {
    StorageItemType type;
    int level;
    int cell;
  } items[] = {{StorageItemType::Coins, 1, 0},  {StorageItemType::Coins, 1, 1},       {StorageItemType::Coins, 1, 2},
               {StorageItemType::Coins, 1, 3},  {StorageItemType::Coins, 1, 4},       {StorageItemType::Coins, 3, 6},
               {StorageItemType::Coins, 3, 8},  {StorageItemType::Coins, 5, 10},      {StorageItemType::BasicChest, 2, 11},
               {StorageItemType::Coins, 2, 16}, {StorageItemType::BasicChest, 2, 18}, {StorageItemType::Coins, 1, 20},
               {StorageItemType::Coins, 1, 21}, {StorageItemType::Coins, 3, 22},      {StorageItemType::Coins, 1, 23},
               {StorageItemType::Coins, 1, 24}};
  for (const auto& item : items) save.storageItemStates.push_back(bench_game::Item(item.type, item.level, item.cell));
  // The top and bottom rows still locked, one of them half open under a coin: its hint.
  using game::StorageGridCellLockLevel;
  for (int cell : {0, 1, 2, 3, 4, 20, 21, 23, 24}) save.storageCellStates[cell] = {StorageGridCellLockLevel::locked};
  save.storageCellStates[22] = {StorageGridCellLockLevel::needMerge};
}

Figures StillStorageTab(double seconds) {
  WindowGame game(nullptr);
  if (!game.window || !game.session || !game.ReachStorageTab()) return {};
  return game.Measure(seconds, [](double) { return true; });
}

Figures IdleStorageTab(double seconds) {
  WindowGame game(MidGameStorage);
  if (!game.window || !game.session || !game.ReachStorageTab()) return {};
  return game.Measure(seconds, [](double) { return true; });
}

// A minute of play: a spin every two seconds, and every ten seconds a visit to the puzzle and
// collection tabs and back.
Figures WindowAfterPlay(double seconds) {
  WindowGame game(MidGameStorage);
  if (!game.window || !game.session || !game.ReachStorageTab()) return {};
  const int tabs[] = {0, 2, 1};
  int step = 0;
  return game.Measure(seconds, [&](double gone) {
    const int due = static_cast<int>(gone / 2.0);
    if (due <= step) return true;
    step = due;
    if (step % 5 == 4) {
      for (const int tab : tabs) {
        game.Click("TabButton", tab);
        game.RunFor(1.0, [](double) { return true; });
      }
    } else {
      game.Click("SpinButton");
    }
    return true;
  });
}

// An X display for the windows: DISPLAY, or a virtual one started here; empty when neither.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (std::getenv("DISPLAY")) {
      ready_ = true;
      return;
    }
    const int number = 90 + getpid() % 100;
    const std::string name = ":" + std::to_string(number);
    server_ = fork();
    if (server_ == 0) {
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int wait = 0; wait < 50 && server_ > 0; ++wait) {
      if (waitpid(server_, nullptr, WNOHANG) != 0) break;  // it ended: no Xvfb here
      if (std::filesystem::exists(socket)) {
        setenv("DISPLAY", name.c_str(), 1);
        ready_ = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  ~VirtualDisplay() {
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }
  bool Ready() const { return ready_; }

 private:
  pid_t server_ = -1;
  bool ready_ = false;
};

std::optional<Figures> gMinimal;

void Report(benchmark::State& state, const Figures& figures) {
  state.counters["cpu_pct"] = 100.0 * figures.cpuSeconds / figures.wallSeconds;
  state.counters["fps"] = static_cast<double>(figures.frames) / figures.wallSeconds;
  state.counters["draws"] = static_cast<double>(figures.draws);
  state.counters["full_draws"] = static_cast<double>(figures.fullDraws);
  state.counters["rss_mb"] = figures.rssMb;
  if (gMinimal && gMinimal->ok && gMinimal->cpuSeconds > 0.0) {
    const double anchor = gMinimal->cpuSeconds / gMinimal->wallSeconds;
    state.counters["cpu_vs_minimal"] = figures.cpuSeconds / figures.wallSeconds / anchor;
    state.counters["rss_vs_minimal"] = figures.rssMb / gMinimal->rssMb;
  }
}

template <class Run>
void Row(benchmark::State& state, Run run, bool anchor) {
  static VirtualDisplay display;
  if (!display.Ready()) {
    state.SkipWithError("no X display: set DISPLAY or install Xvfb (Debian: xvfb) to measure the window");
    return;
  }
  const double seconds = MeasuredSeconds();
  Figures figures;
  for (auto _ : state) figures = InChild([&run, seconds] { return run(seconds); });
  if (!figures.ok) {
    state.SkipWithError("the window could not be measured (no window, or the game did not reach the tab)");
    return;
  }
  if (anchor) gMinimal = figures;
  Report(state, figures);
}

void BM_MinimalWindow(benchmark::State& state) { Row(state, MinimalWindow, true); }
void BM_StillStorageTab(benchmark::State& state) { Row(state, StillStorageTab, false); }
void BM_IdleStorageTab(benchmark::State& state) { Row(state, IdleStorageTab, false); }
void BM_WindowAfterPlay(benchmark::State& state) { Row(state, WindowAfterPlay, false); }

BENCHMARK(BM_MinimalWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_StillStorageTab)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_IdleStorageTab)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_WindowAfterPlay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
