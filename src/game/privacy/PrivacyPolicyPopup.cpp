/*
 * Drives the privacy popup: it binds the buttons, shows and hides the canvas group, and hands
 * consent and link presses to the privacy manager. Awake leaves the popup hidden,
 * ShowPrivacyPolicy opens it, and Close is the single way out, used by the close button, Escape
 * and Accept. The shown_ flag makes repeated closes do nothing. The manager is looked up in the
 * registry when first needed, so the popup also works if the registry was filled after Init.
 */
#include "game/privacy/PrivacyPolicyPopup.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Awaitables.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "game/core/ManagerHandler.h"
#include "game/privacy/PrivacyPolicyPopupView.h"
#include "game/ui/ButtonExtension.h"
#include "game/ui/StringExtension.h"

namespace game {

PrivacyPolicyPopup::PrivacyPolicyPopup(engine::CanvasGroup* canvasGroup, engine::Text* deviceIdText,
                                       engine::Node* panel, Buttons buttons)
    : canvasGroup(canvasGroup), deviceIdText(deviceIdText), panel_(panel), buttons_(buttons) {}

void PrivacyPolicyPopup::Awake() {
  ButtonExtension::SetListener(buttons_.close, [this] { Close(); });
  ButtonExtension::SetListener(buttons_.accept, [this] { Accept(); });
  ButtonExtension::SetListener(buttons_.copyDeviceId, [this] { CopyDeviceId(); });
  ButtonExtension::SetListener(buttons_.privacyPolicy, [this] { OpenPrivacyPolicy(); });
  ButtonExtension::SetListener(buttons_.termsAndConditions, [this] { OpenTermsAndConditions(); });
  ButtonExtension::SetListener(buttons_.responsiblePlay, [this] { OpenResponsiblePlay(); });
  // Marking the popup as shown first lets Close run in full; with the flag false it would return
  // at once and leave the canvas group as the scene set it.
  shown_ = true;
  Close();
}

void PrivacyPolicyPopup::OnEnable() {
  if (engine::Scene* scene = GetScene()) {
    // The subscription is held in escape_ and dropped in OnDisable, so Escape reaches the popup
    // only while it is enabled.
    escape_ = scene->Keys().OnKeyDown([this](engine::Key key) {
      if (key == engine::Key::Escape) HandleEscape();
    });
  }
}

void PrivacyPolicyPopup::OnDisable() { escape_.Reset(); }

void PrivacyPolicyPopup::Init(std::function<void()> acceptCallback) {
  ManagerHandler* registry = ManagerHandler::Instance();
  // The manager may still be null here; PolicyManager looks again on each use until it finds one,
  // then keeps it.
  policyManager = registry ? registry->PrivacyPolicyManager() : nullptr;
  this->acceptCallback = std::move(acceptCallback);
}

IPrivacyPolicyManager* PrivacyPolicyPopup::PolicyManager() {
  if (!policyManager) {
    ManagerHandler* registry = ManagerHandler::Instance();
    policyManager = registry ? registry->PrivacyPolicyManager() : nullptr;
  }
  if (!policyManager) engine::Log::Warning("[PrivacyPolicyPopup] No privacy manager in the registry");
  return policyManager;
}

void PrivacyPolicyPopup::ShowPrivacyPolicy() {
  IPrivacyPolicyManager* manager = PolicyManager();
  // Set on each showing, so the text is right even if the id was not ready earlier. Without a
  // manager only the label is shown.
  if (deviceIdText) deviceIdText->SetText("Device ID: " + (manager ? manager->DeviceId() : std::string()));
  if (canvasGroup) {
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
  }
  // Set even without a canvas group, so Close and HandleEscape know the popup is open.
  shown_ = true;
  PlayPrivacyPopupAppear(canvasGroup, panel_);
  if (manager) manager->PolicyShown();
}

void PrivacyPolicyPopup::Close() {
  if (!shown_) return;
  shown_ = false;
  if (!canvasGroup) return;
  // The appear animation is stopped before alpha is set to 0, so that it cannot go on to change
  // the value afterwards.
  KillPrivacyPopupAppear(canvasGroup, panel_);
  canvasGroup->alpha = 0.0f;
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
}

// Returns true only when the popup was open and has now been closed, which tells a caller whether
// the key was used up.
bool PrivacyPolicyPopup::HandleEscape() {
  if (!shown_) return false;
  Close();
  return true;
}

void PrivacyPolicyPopup::CopyDeviceId() {
  IPrivacyPolicyManager* manager = PolicyManager();
  // The caption changes only after the copy succeeded, so the player is not told of a copy that
  // did not happen.
  if (manager && StringExtension::CopyToClipboard(manager->DeviceId())) ShowCopied();
}

// Looks for a child node named "Label" each time instead of keeping a pointer; renaming that node
// would silently end the caption change.
engine::Text* PrivacyPolicyPopup::CopyCaption() const {
  engine::Node* label = buttons_.copyDeviceId ? buttons_.copyDeviceId->GetNode()->Find("Label") : nullptr;
  return label ? label->GetComponent<engine::Text>() : nullptr;
}

void PrivacyPolicyPopup::ShowCopied() {
  engine::Text* caption = CopyCaption();
  if (!caption) return;
  caption->SetText(kPrivacyCopiedCaption);
  // A second press cancels the first wait. Otherwise, pressing again halfway through would let the
  // first wait restore the caption when the second had run only half its time.
  if (copiedSource_) copiedSource_->Cancel();
  // Linked to the component's destroy token, so the wait also ends when the popup is destroyed.
  copiedSource_.emplace(engine::CancellationSource::CreateLinked({DestroyToken()}));
  RestoreCopyCaption(copiedSource_->Token()).Forget();
}

engine::Task<> PrivacyPolicyPopup::RestoreCopyCaption(engine::CancellationToken ct) {
  try {
    co_await engine::Delay(kPrivacyCopiedShowMillis, ct);
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  if (engine::Text* caption = CopyCaption()) caption->SetText(kPrivacyCopyCaption);
}

void PrivacyPolicyPopup::OpenPrivacyPolicy() {
  if (IPrivacyPolicyManager* manager = PolicyManager()) manager->OpenPrivacyPolicy();
}

void PrivacyPolicyPopup::OpenTermsAndConditions() {
  if (IPrivacyPolicyManager* manager = PolicyManager()) manager->OpenTermsAndConditions();
}

void PrivacyPolicyPopup::OpenResponsiblePlay() {
  if (IPrivacyPolicyManager* manager = PolicyManager()) manager->OpenResponsiblePlay();
}

// Consent is passed on and the popup closed before the callback, so the callback runs with both
// already done.
void PrivacyPolicyPopup::Accept() {
  if (IPrivacyPolicyManager* manager = PolicyManager()) manager->AcceptPolicy();
  Close();
  if (acceptCallback) acceptCallback();
}

// Only passes the withdrawal on; the popup stays as it is and acceptCallback is not run.
void PrivacyPolicyPopup::Unaccept() {
  if (IPrivacyPolicyManager* manager = PolicyManager()) manager->UnacceptPolicy();
}

}  // namespace game
