#include "app/App.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/DemoScene.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/input/InputRouter.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ManagerHandler.h"
#include "game/boot/GameStartup.h"
#include "game/ui/UiController.h"

namespace app {
namespace {

constexpr const char* kTag = "[App] ";
// While minimised, vsync no longer paces the loop; idle instead of spinning.
constexpr Uint32 kPausedFrameMillis = 50;
// The longest a headless frame waits for work on another thread (fetches time out sooner).
constexpr std::chrono::milliseconds kExternalWorkWait{10'000};

// Sets the current scheduler for its lifetime.
class CurrentScheduler {
 public:
  explicit CurrentScheduler(engine::Scheduler& scheduler) : scheduler_(scheduler) {
    engine::Scheduler::SetCurrent(&scheduler_);
  }
  ~CurrentScheduler() {
    if (engine::Scheduler::Current() == &scheduler_) engine::Scheduler::SetCurrent(nullptr);
  }
  CurrentScheduler(const CurrentScheduler&) = delete;
  CurrentScheduler& operator=(const CurrentScheduler&) = delete;

 private:
  engine::Scheduler& scheduler_;
};

std::filesystem::path ContentFolder(const AppOptions& options) {
  std::filesystem::path folder =
      options.contentDir.empty() ? ExecutableFolder() / "content" : std::filesystem::path(options.contentDir);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    engine::Log::Warning(std::string(kTag) + "Content folder not found: " + folder.string());
  }
  return folder;
}

std::optional<std::string> DataFolderOverride(const AppOptions& options) {
  if (options.dataDir.empty()) return std::nullopt;
  return options.dataDir;
}

bool SaveScreenshot(const engine::Scene& scene, const std::filesystem::path& content,
                    const std::string& path) {
  engine::SdlRendererSettings settings;
  settings.contentRoot = content;
  const engine::Vec2 canvas = scene.Canvas();
  auto offscreen = engine::SdlRenderer::CreateOffscreen(settings, static_cast<int>(canvas.x),
                                                        static_cast<int>(canvas.y));
  if (!offscreen) return false;
  offscreen->Render(scene);
  if (!offscreen->SavePng(path)) return false;
  engine::Log::Info(std::string(kTag) + "Screenshot written to " + path);
  return true;
}

// Everything one run owns, in the order it is built (and the reverse order it goes).
struct Session {
  Session(engine::Clock& frameClock, std::unique_ptr<engine::TimeSource> timeSource)
      : clock(frameClock), time(std::move(timeSource)), scheduler(clock) {}
  ~Session() { SaveOnExit(); }

  // Builds the game (or the demonstration scene) in the scene.
  bool Start(const AppOptions& options, const std::filesystem::path& dataFolder,
             const std::filesystem::path& content) {
    if (options.demo) {
      BuildDemoScene(scene);
      return true;
    }
    game::GameContext context;
    context.scene = &scene;
    context.scheduler = &scheduler;
    context.time = time.get();
    context.dataFolder = dataFolder;
    context.contentFolder = content;
    if (!options.remoteConfigUrl.empty()) context.remoteConfigUrl = options.remoteConfigUrl;
    context.adsSettings = options.adsSettings;
    context.notificationSettings = options.notificationSettings;
    context.audioDevice = audio.get();
    context.lifecycle = &lifecycle;
    game = game::StartGame(context);
    return game != nullptr;
  }

  // What the player did stays theirs: once the game has loaded, leaving saves it (the save
  // manager itself refuses while saving is switched off, as during the tutorial).
  void SaveOnExit() {
    if (!game || game->Ui().GetState() != game::UiController::State::Loaded) return;
    if (auto* registry = game::ManagerHandler::Instance(); registry && registry->SaveManager()) {
      registry->SaveManager()->Save();
    }
  }

  engine::Clock& clock;
  std::unique_ptr<engine::TimeSource> time;
  engine::Scheduler scheduler;
  CurrentScheduler current{scheduler};
  engine::TweenManager tweens{scheduler};
  engine::AppLifecycle lifecycle;
  std::unique_ptr<engine::AudioDevice> audio;
  engine::Scene scene{scheduler};
  engine::InputRouter input{scene};
  std::unique_ptr<game::GameSession> game;
};

int RunHeadless(const AppOptions& options, const std::filesystem::path& dataFolder,
                const std::filesystem::path& content) {
  engine::ManualClock clock;
  Session session(clock, std::make_unique<engine::ManualTimeSource>(
                             std::chrono::system_clock::now(), &clock));
  session.audio = std::make_unique<engine::NullAudioDevice>(clock);
  if (!session.Start(options, dataFolder, content)) return kExitFailure;

  engine::NullRenderer renderer;
  const int frames = options.frames.value_or(1);
  for (int frame = 0; frame < frames; ++frame) {
    // Headless frames outrun real time; a reply from another thread (a fetch) lands before the
    // next frame, as it would within a few frames of a real loop.
    if (session.scheduler.ExternalWorkInFlight() > 0) {
      session.scheduler.WaitForExternalWork(kExternalWorkWait);
    }
    session.scheduler.AdvanceFrames(1);
    renderer.Render(session.scene);
  }
  if (!options.screenshot.empty() && !SaveScreenshot(session.scene, content, options.screenshot)) {
    return kExitFailure;
  }
  return kExitOk;
}

int RunWindowed(const AppOptions& options, const std::filesystem::path& dataFolder,
                const std::filesystem::path& content) {
  auto window = engine::SdlWindow::Create({});
  if (!window) return kExitFailure;
  engine::RealClock clock;
  Session session(clock, std::make_unique<engine::RealTimeSource>());
  session.audio = std::make_unique<engine::SdlAudioDevice>(clock);
  if (!session.Start(options, dataFolder, content)) return kExitFailure;

  engine::SdlRendererSettings settings;
  settings.contentRoot = content;
  engine::SdlRenderer renderer(window->Renderer(), settings);

  engine::WindowHandlers handlers;
  engine::InputRouter& input = session.input;
  handlers.pointerDown = [&input](int id, engine::Vec2 p) { input.PointerDown(id, p); };
  handlers.pointerMove = [&input](int id, engine::Vec2 p) { input.PointerMove(id, p); };
  handlers.pointerUp = [&input](int id, engine::Vec2 p) { input.PointerUp(id, p); };
  handlers.pauseChanged = [&session](bool paused) {
    if (paused) session.input.CancelAll();
    session.lifecycle.NotifyPause(paused);
  };
  window->SetHandlers(std::move(handlers));

  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    if (!window->PumpEvents()) break;
    session.scheduler.Tick();
    renderer.Render(session.scene);
    if (window->IsPaused()) SDL_Delay(kPausedFrameMillis);
  }
  if (!options.screenshot.empty() && !SaveScreenshot(session.scene, content, options.screenshot)) {
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

std::filesystem::path ExecutableFolder() {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
  }
  std::error_code error;
  return std::filesystem::current_path(error);
}

int RunApp(const AppOptions& options) {
  if (options.seed) engine::Random::Shared().Seed(*options.seed);
  std::filesystem::path dataFolder;
  try {
    dataFolder = engine::ResolveDataFolder(DataFolderOverride(options));
  } catch (const engine::DataFolderError&) {
    return kExitFailure;  // already logged
  }
  auto logSink = engine::AttachDataFolderLog(dataFolder);
  const std::filesystem::path content = ContentFolder(options);
  engine::Log::Info(std::string(kTag) + (options.headless ? "Starting headless" : "Starting"));

  const int code = options.headless ? RunHeadless(options, dataFolder, content)
                                     : RunWindowed(options, dataFolder, content);
  if (logSink) engine::Log::RemoveSink(logSink);
  return code;
}

int AppMain(int argc, const char* const* argv) {
  const ParsedOptions parsed = ParseAppOptions(argc, argv);
  if (!parsed.Ok()) {
    std::fprintf(stderr, "starspin: %s\n\n%s", parsed.error.c_str(), Usage().c_str());
    return kExitUsage;
  }
  if (parsed.options.help) {
    std::fputs(Usage().c_str(), stdout);
    return kExitOk;
  }
  if (parsed.options.printDeviceId) return PrintDeviceId(parsed.options);
  return RunApp(parsed.options);
}

int PrintDeviceId(const AppOptions& options) {
  std::filesystem::path dataFolder;
  try {
    dataFolder = engine::ResolveDataFolder(DataFolderOverride(options));
  } catch (const engine::DataFolderError&) {
    return kExitFailure;
  }
  const std::string id = engine::ComputeDeviceId(engine::kDefaultMachineIdPath, dataFolder);
  std::printf("%s\n", id.c_str());
  return id.empty() ? kExitFailure : kExitOk;
}

}  // namespace app
