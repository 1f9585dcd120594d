// The consent panel of the loading screen (a scene component): the privacy text with its three
// links, the device id with a copy button, accept and close. It is hidden (invisible, taking no
// taps) until ShowPrivacyPolicy; accepting stores consent and hands over to the loading screen.
// Esc closes it while it is shown, as its close button does.
#pragma once

#include <functional>
#include <optional>

#include "engine/input/Keyboard.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {
class Button;
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

namespace game {

class IPrivacyPolicyManager;

class PrivacyPolicyPopup final : public engine::Component {
 public:
  struct Buttons {
    engine::Button* close = nullptr;            // "CloseButton"
    engine::Button* accept = nullptr;           // "AcceptButton"
    engine::Button* copyDeviceId = nullptr;     // "CopyDeviceIdButton"
    engine::Button* privacyPolicy = nullptr;    // "OpenPrivacyPolicyButton"
    engine::Button* termsAndConditions = nullptr;  // "OpenTermsAndConditionsButton"
    engine::Button* responsiblePlay = nullptr;  // "OpenResponsiblePlayButton"
  };

  PrivacyPolicyPopup(engine::CanvasGroup* canvasGroup, engine::Text* deviceIdText, engine::Node* panel,
                     Buttons buttons);

  // Takes the privacy manager from the registry and keeps the accept callback.
  void Init(std::function<void()> acceptCallback);
  // Shows the panel with "Device ID: " and the id, and reports that the policy was shown.
  void ShowPrivacyPolicy();
  void Close();
  // Puts the id on the clipboard; the copy button then says "Copied" for a moment.
  void CopyDeviceId();
  void OpenPrivacyPolicy();
  void OpenTermsAndConditions();
  void OpenResponsiblePlay();
  // Stores consent, closes the panel, then runs the accept callback.
  void Accept();
  // Withdraws consent.
  void Unaccept();

  bool IsShown() const { return shown_; }
  // Esc: closes the panel when it is shown; returns whether it did.
  bool HandleEscape();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  IPrivacyPolicyManager* PolicyManager();
  void ShowCopied();
  engine::Task<> RestoreCopyCaption(engine::CancellationToken ct);
  engine::Text* CopyCaption() const;

  engine::CanvasGroup* canvasGroup;
  engine::Text* deviceIdText;
  engine::Node* panel_;
  Buttons buttons_;
  IPrivacyPolicyManager* policyManager = nullptr;
  std::function<void()> acceptCallback;
  bool shown_ = false;
  engine::KeySubscription escape_;
  std::optional<engine::CancellationSource> copiedSource_;
};

}  // namespace game
