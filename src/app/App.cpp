#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "app/AppSession.h"
#include "app/ScriptSession.h"
#include "app/WindowInput.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/scripting/SceneDump.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "game/autoplay/PlayerBot.h"
#include "game/core/ContentFolder.h"
#include "game/shell/UiController.h"

namespace app {
namespace {

constexpr const char* kTag = "[App] ";
// The longest a headless frame waits for work on another thread (fetches time out sooner).
constexpr std::chrono::milliseconds kExternalWorkWait{10'000};
constexpr const char* kWindowIcon = "art/ui/app_icon.svg";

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

// The session with what the desktop alone runs in it; both go before the session's own parts.
struct Session : AppSession {
  using AppSession::AppSession;

  std::unique_ptr<ScriptSession> script;  // --script
  std::unique_ptr<game::autoplay::PlayerBot> bot;  // --autoplay
};

// Builds and starts the player bot of --autoplay.
void StartAutoplay(const AppOptions& options, Session& session, bool manualClock) {
  if (!options.autoplay) return;
  game::autoplay::PlayerBot::Options bot;
  bot.settings = game::autoplay::ParseAutoplaySettings(*options.autoplay).settings;
  bot.canFastForward = manualClock;
  session.bot = std::make_unique<game::autoplay::PlayerBot>(session.scene, session.input, std::move(bot));
  session.bot->Start();
}

// Headless frames run as fast as the machine allows; with --autoplay=speed=N they keep to N
// times real time.
class FramePacer {
 public:
  explicit FramePacer(double speed) : speed_(speed), start_(std::chrono::steady_clock::now()) {}
  void Pace(std::int64_t gameMicros) const {
    if (speed_ <= 0.0) return;
    const auto due = start_ + std::chrono::microseconds(static_cast<std::int64_t>(gameMicros / speed_));
    std::this_thread::sleep_until(due);
  }

 private:
  double speed_;
  std::chrono::steady_clock::time_point start_;
};

// Reads --script (when given) into the session; false with the exit code when it cannot.
bool LoadScript(const AppOptions& options, Session& session, const std::filesystem::path& content,
                int& exitCode) {
  if (options.script.empty()) return true;
  std::string error;
  engine::Scene& scene = session.scene;
  session.script = ScriptSession::Load(
      options.script, scene, session.input,
      [&scene, content](const std::filesystem::path& path) { return SaveScreenshot(scene, content, path.string()); },
      error);
  if (session.script) return true;
  exitCode = ReportScriptError(error);
  return false;
}

// A failed script stops the run. With --frames the run lasts that many frames; otherwise a script
// runs to its end, and without one a headless run is one frame and a window runs until closed.
bool MoreFrames(const AppOptions& options, const Session& session, int frame) {
  if (session.script && session.script->Failed()) return false;
  if (options.frames) return frame < *options.frames;
  if (session.bot) return !session.bot->IsDone();
  if (session.script) return !session.script->IsDone();
  return !options.headless || frame < 1;
}

// The exit status of a finished run: the script's outcome, then --screenshot and --dump, which
// are written even after a failed script (they show where it stopped).
int FinishRun(const AppOptions& options, const Session& session, const std::filesystem::path& content) {
  int code = session.script ? session.script->Finish() : kExitOk;
  if (session.bot && code == kExitOk) code = session.bot->IsDone() ? session.bot->ExitCode() : kExitOk;
  const bool shot = options.screenshot.empty() || SaveScreenshot(session.scene, content, options.screenshot);
  const bool dumped = options.dump.empty() || engine::WriteSceneDump(session.scene, options.dump);
  if (code == kExitOk && !(shot && dumped)) code = kExitFailure;
  return code;
}

int RunHeadless(const AppOptions& options, const std::filesystem::path& dataFolder,
                const std::filesystem::path& content) {
  engine::ManualClock clock;
  Session session(clock, std::make_unique<engine::ManualTimeSource>(
                             std::chrono::system_clock::now(), &clock));
  session.audio = std::make_unique<engine::NullAudioDevice>(clock);
  if (int code = kExitOk; !LoadScript(options, session, content, code)) return code;
  if (!session.Start(options, dataFolder, content)) return kExitFailure;
  if (session.script) session.script->Start();
  StartAutoplay(options, session, true);
  const FramePacer pacer(session.bot && options.autoplay
                             ? game::autoplay::ParseAutoplaySettings(*options.autoplay).settings.speed
                             : 0.0);
  const std::int64_t startMicros = session.scheduler.NowMicros();

  engine::NullRenderer renderer;
  for (int frame = 0; MoreFrames(options, session, frame); ++frame) {
    pacer.Pace(session.scheduler.NowMicros() - startMicros);
    // Headless frames outrun real time; a reply from another thread (a fetch) lands before the
    // next frame, as it would within a few frames of a real loop.
    if (session.scheduler.ExternalWorkInFlight() > 0) {
      session.scheduler.WaitForExternalWork(kExternalWorkWait);
    }
    session.scheduler.AdvanceFrames(1);
    renderer.Render(session.scene);
  }
  const int code = FinishRun(options, session, content);
  // A game that could not start (its data unreadable) fails the run, whatever the script did.
  const bool failed = session.game && session.game->Ui().GetState() == game::UiController::State::Failed;
  return code == kExitOk && failed ? kExitFailure : code;
}

int RunWindowed(const AppOptions& options, const std::filesystem::path& dataFolder,
                const std::filesystem::path& content) {
  engine::WindowSettings windowSettings;
  windowSettings.withRenderer = false;  // the desktop loop draws on the window's surface
  auto window = engine::SdlWindow::Create(windowSettings);
  if (!window) return kExitFailure;
  engine::RealClock clock;
  Session session(clock, std::make_unique<engine::RealTimeSource>());
  session.audio = std::make_unique<engine::SdlAudioDevice>(clock);
  if (int code = kExitOk; !LoadScript(options, session, content, code)) return code;
  if (!session.Start(options, dataFolder, content)) return kExitFailure;
  window->SetIcon(content / kWindowIcon);

  engine::SdlRendererSettings settings;
  settings.contentRoot = content;

  engine::Keyboard& keys = session.scene.Keys();
  window->SetHandlers(MakeWindowHandlers(session.input, keys, session.lifecycle));
  engine::SdlWindow* shown = window.get();
  const engine::KeySubscription fullscreen = keys.OnKeyDown([shown](engine::Key key) {
    if (key == engine::Key::F11) shown->ToggleFullscreen();
  });
  if (session.script) session.script->Start();
  StartAutoplay(options, session, false);

  // A set number of frames runs back to back, each drawn; otherwise a frame runs when one is due.
  engine::DesktopLoop loop(*window, session.scheduler, session.scene, settings, options.frames.has_value());
  loop.Run([&options, &session](std::int64_t frame) { return MoreFrames(options, session, static_cast<int>(frame)); });
  const engine::FrameCounts& counts = loop.Counts();
  engine::Log::Info(std::string(kTag) + "Frames run: " + std::to_string(counts.frames) + ", drawn: " +
                    std::to_string(counts.draws));
  return FinishRun(options, session, content);
}

}  // namespace

std::optional<std::filesystem::path> DataFolder(const AppOptions& options) {
  std::optional<std::string> override;
  if (!options.dataDir.empty()) override = options.dataDir;
  try {
    return engine::ResolveDataFolder(override);
  } catch (const engine::DataFolderError&) {
    return std::nullopt;  // already logged
  }
}

std::filesystem::path ContentFolder(const AppOptions& options) {
  std::optional<std::string> option;
  if (!options.contentDir.empty()) option = options.contentDir;
  return game::ResolveContentFolder(option, ExecutableFolder());
}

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
  engine::Log::SetVerbose(options.verbose);
  if (options.seed) engine::Random::Shared().Seed(*options.seed);
  // The bot's seed replays a whole autoplay run, as --seed replays a scripted one.
  if (options.autoplay) {
    if (const auto seed = game::autoplay::ParseAutoplaySettings(*options.autoplay).settings.seed)
      engine::Random::Shared().Seed(*seed);
  }
  const std::optional<std::filesystem::path> folder = DataFolder(options);
  if (!folder) return kExitFailure;
  const std::filesystem::path& dataFolder = *folder;
  auto logSink = engine::AttachDataFolderLog(dataFolder);
  const std::filesystem::path content = ContentFolder(options);
  engine::Log::Info(std::string(kTag) + (options.headless ? "Starting headless" : "Starting"));
  engine::Log::Info(std::string(kTag) + "Content: " + content.string());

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
  const std::optional<std::filesystem::path> dataFolder = DataFolder(options);
  if (!dataFolder) return kExitFailure;
  const std::string id = engine::ComputeDeviceId(engine::kDefaultMachineIdPath, *dataFolder);
  std::printf("%s\n", id.c_str());
  return id.empty() ? kExitFailure : kExitOk;
}

}  // namespace app
