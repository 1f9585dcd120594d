// The browser's main(): the game as in the desktop window, driven by the page. The browser calls
// one frame per display refresh (emscripten_set_main_loop): input, update, tweens, draw; nothing
// inside a frame blocks or sleeps. main() returns at once and the runtime stays up, so everything
// the game owns lives on the heap for the life of the page.
//
// The data folder is the browser's storage (IndexedDB, mounted by starspin-pre.js before main()
// runs); what changed in it is written back after every frame that changed it and when the page
// is hidden. A hidden tab is an app pause, a shown tab a resume. Reminders cannot fire once a
// page is closed, so they are off. The page's query string carries the command line
// (?--remote-config=URL&--verbose).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/WindowInput.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/input/InputRouter.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/GameStartup.h"
#include "game/core/ContentFolder.h"
#include "game/core/ManagerHandler.h"
#include "game/shell/UiController.h"

namespace app {
namespace {

constexpr const char* kTag = "[Web] ";
constexpr const char* kRemindersOff = "permission=denied";

// Writes what changed in the data folder back to the browser's storage (starspin-pre.js).
void PersistDataFolder() {
  EM_ASM({
    if (Module.starspinData) Module.starspinData.flush();
  });
}

struct WebGame {
  explicit WebGame(std::unique_ptr<engine::SdlWindow> shown) : window(std::move(shown)) {
    engine::Scheduler::SetCurrent(&scheduler);
  }

  std::unique_ptr<engine::SdlWindow> window;
  engine::RealClock clock;
  engine::RealTimeSource time;
  engine::Scheduler scheduler{clock};
  engine::TweenManager tweens{scheduler};
  engine::AppLifecycle lifecycle;
  engine::SdlAudioDevice audio{clock};
  engine::Scene scene{scheduler};
  engine::InputRouter input{scene};
  std::unique_ptr<engine::SdlRenderer> renderer;
  engine::WindowHandlers handlers;
  std::unique_ptr<game::GameSession> game;
  bool hidden = false;
};

// As the desktop does on leaving: once the game has loaded, what the player did is saved (the save
// manager itself refuses while saving is off, as during the tutorial).
void SaveLoadedGame(const WebGame& web) {
  if (!web.game || web.game->Ui().GetState() != game::UiController::State::Loaded) return;
  if (auto* registry = game::ManagerHandler::Instance(); registry && registry->SaveManager()) {
    registry->SaveManager()->Save();
  }
}

void Frame(void* data) {
  WebGame& web = *static_cast<WebGame*>(data);
  web.window->PumpEvents();  // the browser closes the page itself
  web.scheduler.Tick();
  web.renderer->Render(web.scene);
  PersistDataFolder();
}

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
  WebGame& web = *static_cast<WebGame*>(data);
  const bool hidden = event->hidden != 0;
  if (hidden == web.hidden) return EM_FALSE;
  web.hidden = hidden;
  engine::Log::Info(std::string(kTag) + (hidden ? "Page hidden: pausing" : "Page shown: resuming"));
  web.handlers.pauseChanged(hidden);
  if (hidden) {
    SaveLoadedGame(web);
    PersistDataFolder();  // no frame runs while the page is hidden
  }
  return EM_FALSE;
}

int StartWebGame(const AppOptions& options) {
  engine::Log::SetVerbose(options.verbose);
  if (options.seed) engine::Random::Shared().Seed(*options.seed);
  std::filesystem::path dataFolder;
  try {
    dataFolder = engine::ResolveDataFolder(std::nullopt);
  } catch (const engine::DataFolderError&) {
    return kExitFailure;  // already logged
  }
  const std::filesystem::path content = game::ResolveContentFolder(std::nullopt, ExecutableFolder());
  engine::Log::Info(std::string(kTag) + "Starting in the browser; data in " + dataFolder.string());

  auto window = engine::SdlWindow::Create({});
  if (!window) return kExitFailure;
  auto* web = new WebGame(std::move(window));  // lives as long as the page
  engine::SdlRendererSettings settings;
  settings.contentRoot = content;
  web->renderer = std::make_unique<engine::SdlRenderer>(web->window->Renderer(), settings);
  web->handlers = MakeWindowHandlers(web->input, web->scene.Keys(), web->lifecycle);
  web->window->SetHandlers(web->handlers);

  game::GameContext context;
  context.scene = &web->scene;
  context.scheduler = &web->scheduler;
  context.time = &web->time;
  context.dataFolder = dataFolder;
  context.contentFolder = content;
  if (!options.remoteConfigUrl.empty()) context.remoteConfigUrl = options.remoteConfigUrl;
  context.adsSettings = options.adsSettings;
  engine::Log::Info("[NotificationsManager] Reminders are off in the browser: a page cannot show them once it is closed");
  context.notificationSettings = kRemindersOff;
  context.audioDevice = &web->audio;
  context.lifecycle = &web->lifecycle;
  web->game = game::StartGame(context);
  if (!web->game) return kExitFailure;

  emscripten_set_visibilitychange_callback(web, EM_FALSE, VisibilityChanged);
  emscripten_set_main_loop_arg(Frame, web, 0, EM_FALSE);
  return kExitOk;
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  const app::ParsedOptions parsed = app::ParseAppOptions(argc, argv);
  if (!parsed.Ok()) {
    engine::Log::Error(std::string(app::kTag) + parsed.error + "; the page starts with the defaults");
    return app::StartWebGame({});
  }
  return app::StartWebGame(parsed.options);
}
