/*
 * Starts the game on parts the session owns, lent to it as raw pointers in a GameContext, and
 * saves it when the session is destroyed.
 */
#include "app/AppSession.h"

#include "app/DemoScene.h"
#include "game/core/ManagerHandler.h"
#include "game/shell/UiController.h"

namespace app {

bool AppSession::Start(const AppOptions& options, const std::filesystem::path& dataFolder,
                       const std::filesystem::path& content) {
  // The demonstration leaves game null, so SaveLoadedGame has nothing to do later.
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

void AppSession::SaveLoadedGame() {
  // A game still booting or failed is not saved, only one that reached Loaded.
  if (!game || game->Ui().GetState() != game::UiController::State::Loaded) return;
  if (auto* registry = game::ManagerHandler::Instance(); registry && registry->SaveManager()) {
    // Save comes first so that Flush has the current state to write out.
    registry->SaveManager()->Save();
    registry->SaveManager()->Flush();
  }
}

}  // namespace app
