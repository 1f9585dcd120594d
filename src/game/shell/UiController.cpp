#include "game/shell/UiController.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "game/core/ManagerHandler.h"
#include "game/privacy/SelfExclusionPopup.h"
#include "game/tutorial/TutorialManager.h"
#include "game/shell/GameWindow.h"
#include "game/shell/LoaderWindow.h"

namespace game {

void UiController::SetReferences(References references) {
  _loadedWindow = references.loadedWindow;
  loaderNode_ = _loadedWindow && _loadedWindow->GetNode() ? _loadedWindow->GetNode()->Weak() : std::weak_ptr<engine::Node>{};
  _gameWindow = references.gameWindow;
  _selfExcluded = references.selfExcluded;
}

LoaderWindow* UiController::Loader() const {
  const std::shared_ptr<engine::Node> node = loaderNode_.lock();
  return node && !node->IsDestroyed() ? _loadedWindow : nullptr;
}

void UiController::Init(TutorialManager* tutorialManager) {
  tutorialManager_ = tutorialManager;
  isInitScreenShow_ = true;
  state_ = State::Loading;
  fill_ = 0.0f;
  if (LoaderWindow* loader = Loader()) loader->Init([this] { Play(); });
  if (_gameWindow) _gameWindow->Init();
}

void UiController::LoadStep(int stepNumber, int maxSteps) {
  if (maxSteps <= 0) {
    engine::Log::Warning("[UiController] Loading step " + std::to_string(stepNumber) + " of " +
                         std::to_string(maxSteps) + " ignored");
    return;
  }
  fill_ = std::clamp(static_cast<float>(stepNumber) / static_cast<float>(maxSteps), 0.0f, 1.0f);
  if (LoaderWindow* loader = Loader()) loader->LoadStep(stepNumber, maxSteps);
  ShowSavingNotice();
}

void UiController::Loaded() {
  state_ = State::Loaded;
  if (LoaderWindow* loader = Loader()) {
    loader->SetStatus("");
    loader->Loaded();
  }
  ShowSavingNotice();
  if (_gameWindow) _gameWindow->Loaded();
}

void UiController::SelfExcluded(std::optional<std::chrono::sys_days> endDay) {
  state_ = State::SelfExcluded;
  if (!_selfExcluded) return;
  _selfExcluded->SetEndDay(endDay);
  _selfExcluded->Show();
}

void UiController::LoadingFailed(const std::string& message) {
  state_ = State::Failed;
  if (LoaderWindow* loader = Loader()) loader->ShowLoadingFailure(message);
}

// The tutorial runs up to its first wait before the window opens, so that its restrictions are
// in place for the window's first frame; it goes on by itself.
void UiController::Play() {
  isInitScreenShow_ = false;
  if (tutorialManager_) tutorialManager_->StartBaseTutorial().Forget();
  if (_gameWindow) _gameWindow->Play();
}

// A save that could be neither read nor kept aside is left alone: the player is told under the
// bar that this session's progress will not be saved.
void UiController::ShowSavingNotice() {
  auto* registry = ManagerHandler::Instance();
  ISaveManager* save = registry ? registry->SaveManager() : nullptr;
  if (!save || !save->IsSavingDisabled()) return;
  if (LoaderWindow* loader = Loader()) loader->SetStatus(save->SavingDisabledReason());
}

}  // namespace game
