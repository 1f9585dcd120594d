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

#include "app/App.h"
#include "app/AppOptions.h"
#include "app/AppSession.h"
#include "app/WindowInput.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/time/Clock.h"
#include "engine/time/TimeSource.h"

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
    session.audio = std::make_unique<engine::SdlAudioDevice>(clock);
  }

  std::unique_ptr<engine::SdlWindow> window;
  engine::RealClock clock;
  AppSession session{clock, std::make_unique<engine::RealTimeSource>()};
  std::unique_ptr<engine::SdlRenderer> renderer;
  engine::WindowHandlers handlers;
  bool hidden = false;
};

void Frame(void* data) {
  WebGame& web = *static_cast<WebGame*>(data);
  web.window->PumpEvents();  // the browser closes the page itself
  web.session.scheduler.Tick();
  web.renderer->Render(web.session.scene);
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
    web.session.SaveLoadedGame();
    PersistDataFolder();  // no frame runs while the page is hidden
  }
  return EM_FALSE;
}

int StartWebGame(AppOptions options) {
  engine::Log::SetVerbose(options.verbose);
  if (options.seed) engine::Random::Shared().Seed(*options.seed);
  const std::optional<std::filesystem::path> dataFolder = DataFolder(options);
  if (!dataFolder) return kExitFailure;
  const std::filesystem::path content = ContentFolder(options);
  engine::Log::Info(std::string(kTag) + "Starting in the browser; data in " + dataFolder->string());

  auto window = engine::SdlWindow::Create({});
  if (!window) return kExitFailure;
  auto* web = new WebGame(std::move(window));  // lives as long as the page
  engine::SdlRendererSettings settings;
  settings.contentRoot = content;
  web->renderer = std::make_unique<engine::SdlRenderer>(web->window->Renderer(), settings);
  web->handlers = MakeWindowHandlers(web->session.input, web->session.scene.Keys(), web->session.lifecycle);
  web->window->SetHandlers(web->handlers);

  engine::Log::Info("[NotificationsManager] Reminders are off in the browser: a page cannot show them once it is closed");
  options.notificationSettings = kRemindersOff;
  if (!web->session.Start(options, *dataFolder, content)) return kExitFailure;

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
