/*
 * Builds the consent panel and runs its entrance. The shared popup frame supplies the root, panel,
 * body, close button and backdrop; the links, device id line, copy button and accept button are
 * added to its panel, and the finished pointers go to a PrivacyPolicyPopup component on the root.
 * The entrance fades the root's canvas group while it scales the panel, so both must be stopped
 * together before it is played again.
 */
#include "game/privacy/PrivacyPolicyPopupView.h"

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "engine/tween/Factories.h"
#include "engine/tween/TweenManager.h"
#include "game/privacy/PrivacyPolicyPopup.h"
#include "game/ui/PopupFrameView.h"
#include "game/ui/Theme.h"

namespace game {
namespace {

constexpr engine::Vec2 kPanelSize{900.0f, 1640.0f};
constexpr float kBodyHeight = 260.0f;
constexpr float kBodyY = 296.0f;
// The links go down from here by kLinkStep: 90, then 90 - 136 = -46, then 90 - 272 = -182, which
// leaves the device id at -300 below the last one. A fourth link would land at -318, on top of the
// id.
constexpr float kLinksTopY = 90.0f;
constexpr float kLinkStep = 136.0f;
constexpr float kDeviceIdY = -300.0f;
constexpr float kCopyY = -410.0f;
constexpr float kCopyWidth = 360.0f;
constexpr float kStartScale = 0.9f;

}  // namespace

PrivacyPolicyPopup* BuildPrivacyPolicyPopup(engine::Node& parent) {
  PopupFrameLook look;
  look.name = "PrivacyPolicyPopup";
  look.panelSize = kPanelSize;
  look.title = "Your privacy";
  look.body = "Before you play, please read how we look after your data. With your consent we collect "
              "anonymous play statistics and show adverts.";
  look.iconSprite = "art/ui/popup_shield.svg";
  look.ownBackdrop = true;
  const PopupFrame frame = BuildPopupFrame(parent, look);
  // The group sits on the root, not on the panel, so fading it takes the backdrop along with the
  // panel.
  auto* group = frame.root->AddComponent<engine::CanvasGroup>();
  frame.body->GetNode()->Transform().SetSize({kPanelSize.x - 140.0f, kBodyHeight});
  frame.body->GetNode()->Transform().anchoredPosition = {0.0f, kBodyY};

  PrivacyPolicyPopup::Buttons buttons;
  buttons.close = frame.closeButton;
  buttons.privacyPolicy = AddSecondaryButton(*frame.panel, "OpenPrivacyPolicyButton", "Privacy notice", {0.0f, kLinksTopY});
  buttons.termsAndConditions =
      AddSecondaryButton(*frame.panel, "OpenTermsAndConditionsButton", "Terms of service", {0.0f, kLinksTopY - kLinkStep});
  buttons.responsiblePlay =
      AddSecondaryButton(*frame.panel, "OpenResponsiblePlayButton", "Responsible play", {0.0f, kLinksTopY - 2 * kLinkStep});

  engine::Node* idNode = frame.panel->AddChild("DeviceIdText");
  idNode->Transform().SetSize({kPanelSize.x - 80.0f, theme::kCaptionSize * 1.6f});
  idNode->Transform().anchoredPosition = {0.0f, kDeviceIdY};
  auto* deviceIdText = idNode->AddComponent<engine::Text>("Device ID: ", theme::kCaptionSize);
  deviceIdText->color = engine::Color::FromHex(theme::kLavenderDim);
  buttons.copyDeviceId = AddSecondaryButton(*frame.panel, "CopyDeviceIdButton", kPrivacyCopyCaption, {0.0f, kCopyY}, kCopyWidth);
  buttons.accept = AddPrimaryButton(*frame.panel, "AcceptButton", "Accept and play", {0.0f, PopupButtonRowY(frame)});

  // Added last, because the component takes its widgets through the constructor and they must
  // exist by then.
  return frame.root->AddComponent<PrivacyPolicyPopup>(group, deviceIdText, frame.panel, buttons);
}

void PlayPrivacyPopupAppear(engine::CanvasGroup* group, engine::Node* panel) {
  // Stops an entrance that is still running; otherwise two tweens would drive the same alpha and
  // scale.
  KillPrivacyPopupAppear(group, panel);
  if (group) {
    group->alpha = 0.0f;
    engine::tween::Fade(group, 1.0f, kPopupAppearSeconds * 0.8)->SetEase(engine::Ease::OutQuad);
  }
  if (panel) {
    // Set after the kill above, which puts the scale back to 1. OutBack then carries it from 0.9
    // slightly past 1 before it settles.
    panel->Transform().localScale = {kStartScale, kStartScale};
    engine::tween::Scale(panel, 1.0f, kPopupAppearSeconds)->SetEase(engine::Ease::OutBack);
  }
}

void KillPrivacyPopupAppear(engine::CanvasGroup* group, engine::Node* panel) {
  engine::TweenManager* tweens = engine::TweenManager::Current();
  if (!tweens) return;
  if (group) tweens->KillTweensOf(group->GetNode());
  if (panel) {
    tweens->KillTweensOf(panel);
    // A killed tween leaves the panel at whatever size it had reached, so full size is restored
    // here. The group's alpha is not touched: it stays where the fade stopped.
    panel->Transform().localScale = {1.0f, 1.0f};
  }
}

}  // namespace game
