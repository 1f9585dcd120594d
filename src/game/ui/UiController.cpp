#include "game/ui/UiController.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/core/ManagerHandler.h"
#include "game/ui/LoadingScreenView.h"

namespace game {

void UiController::Init(TutorialManager* tutorialManager) {
  tutorialManager_ = tutorialManager;
  state_ = State::Loading;
  fill_ = 0.0f;
  BuildLoadingBar();
}

void UiController::LoadStep(int stepNumber, int maxSteps) {
  if (maxSteps <= 0) {
    engine::Log::Warning("[UiController] Loading step " + std::to_string(stepNumber) + " of " +
                         std::to_string(maxSteps) + " ignored");
    return;
  }
  fill_ = std::clamp(static_cast<float>(stepNumber) / static_cast<float>(maxSteps), 0.0f, 1.0f);
  if (fillImage_) fillImage_->SetFillAmount(fill_);
}

// The loading screen's play button and the game window are completed with the ui rules.
void UiController::Loaded() {
  state_ = State::Loaded;
  if (status_) status_->SetText("Ready");
}

// Until the self-exclusion popup lands, the loading screen itself says why play stays closed and
// shows the device id the player needs when asking for the block to be lifted.
void UiController::SelfExcluded() {
  state_ = State::SelfExcluded;
  if (!status_) return;
  std::string text = "Play is closed on this device.";
  if (auto* registry = ManagerHandler::Instance(); registry && registry->PrivacyPolicyManager()) {
    text += "\nDevice id: " + registry->PrivacyPolicyManager()->DeviceId();
  }
  status_->SetText(text);
}

void UiController::BuildLoadingBar() {
  engine::Node* node = GetNode();
  if (!node || fillImage_) return;
  const LoadingScreenView view = BuildLoadingScreenView(*node);
  fillImage_ = view.fill;
  status_ = view.status;
  fillImage_->SetFillAmount(fill_);
}

}  // namespace game
