/*
 * Drives the loading screen from progress bar to play button and guards the start behind consent.
 * Init stores the action and the policy manager, LoadStep moves the bar, and Loaded swaps it for
 * the play group. Both the play button and the popup's acceptance end in Play.
 */
#include "game/shell/LoaderWindow.h"

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Text.h"
#include "game/core/ManagerHandler.h"
#include "game/privacy/PrivacyPolicyPopup.h"
#include "game/shell/LoaderBar.h"

namespace game {

void LoaderWindow::Init(std::function<void()> playAction) {
  if (refs_.playObject) refs_.playObject->SetActive(false);
  if (refs_.loaderBar) {
    refs_.loaderBar->SetFill(0.0f);
    refs_.loaderBar->Show();
  }
  _playAction = std::move(playAction);
  if (refs_.playButton) refs_.playButton->SetListener([this] { Play(); });
  if (refs_.privacyPolicyPopup) refs_.privacyPolicyPopup->Init([this] { AcceptPrivacyCallback(); });
  if (refs_.privacyPolicyButton) refs_.privacyPolicyButton->SetListener([this] { OpenPrivacyPolicy(); });
  if (auto* registry = ManagerHandler::Instance()) _policyManager = registry->PrivacyPolicyManager();
}

void LoaderWindow::LoadStep(int stepNumber, int maxSteps) {
  if (refs_.loaderBar) refs_.loaderBar->SetStep(stepNumber, maxSteps);
}

void LoaderWindow::Loaded() {
  // Without a policy manager the tick stays off, and Play likewise treats consent as not given.
  PrivacyPolicyCheck(_policyManager && _policyManager->IsPrivacyAccepted());
  if (refs_.loaderBar) refs_.loaderBar->Hide();
  if (refs_.playObject) refs_.playObject->SetActive(true);
}

void LoaderWindow::PrivacyPolicyCheck(bool isCheck) {
  if (refs_.privacyCheckImage) refs_.privacyCheckImage->SetActive(isCheck);
}

void LoaderWindow::SetStatus(const std::string& text) {
  if (refs_.status) refs_.status->SetText(text);
}

void LoaderWindow::ShowLoadingFailure(const std::string& message) {
  if (refs_.loaderBar) refs_.loaderBar->Hide();
  if (refs_.playObject) refs_.playObject->SetActive(false);
  SetStatus(message);
}

void LoaderWindow::Play() {
  // Keeps a second press from running the action again once the screen has been destroyed.
  if (GetNode()->IsDestroyed()) return;
  if (!_policyManager || !_policyManager->IsPrivacyAccepted()) {
    OpenPrivacyPolicy();
    return;
  }
  if (_playAction) _playAction();
  GetNode()->Destroy();
}

void LoaderWindow::OpenPrivacyPolicy() {
  if (!refs_.privacyPolicyPopup) return;
  // Without consent this opens the popup. With consent the same checkbox works as a withdrawal:
  // the tick goes and the popup is told to unaccept.
  if (!_policyManager || !_policyManager->IsPrivacyAccepted()) {
    refs_.privacyPolicyPopup->ShowPrivacyPolicy();
    return;
  }
  PrivacyPolicyCheck(false);
  refs_.privacyPolicyPopup->Unaccept();
}

void LoaderWindow::AcceptPrivacyCallback() {
  PrivacyPolicyCheck(true);
  // Play checks the manager again, so the game starts only if the acceptance is already recorded
  // there.
  Play();
}

}  // namespace game
