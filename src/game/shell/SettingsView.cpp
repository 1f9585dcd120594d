/*
 * Drives the settings screen through scene references handed in at construction. Awake ties the
 * buttons to their actions, Open fetches the managers and redraws the switches before showing the
 * node, and Close hides it. The Refresh methods read each state back from its manager, so no
 * switch position is stored here. The manager pointers stay null until Open finds a registry,
 * which is why the button actions check them first.
 */
#include "game/shell/SettingsView.h"

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/core/AudioPlacementTypes.h"
#include "game/core/ManagerHandler.h"
#include "game/ui/ModalScreen.h"

namespace game {
namespace {

// Shows one look and hides the other; a look that was not supplied is skipped.
void ShowLook(const SettingsView::Toggle& toggle, bool on) {
  if (toggle.on) toggle.on->SetActive(on);
  if (toggle.off) toggle.off->SetActive(!on);
}

void Listen(engine::Button* button, std::function<void()> action) {
  if (button) button->SetListener(std::move(action));
}

}  // namespace

void SettingsView::Awake() {
  Listen(refs_.closeButton, [this] { Close(); });
  Listen(refs_.backgroundButton, [this] { Close(); });
  Listen(refs_.sound.button, [this] { ToggleSound(); });
  Listen(refs_.music.button, [this] { ToggleMusic(); });
  Listen(refs_.notification.button, [this] { ToggleNotification(); });
  Listen(refs_.privacyPolicyButton, [this] { OpenPrivacyPolicy(); });
  Listen(refs_.termsButton, [this] { OpenTermsAndConditions(); });
}

void SettingsView::OnEnable() {
  // The key subscription lives only while the screen is enabled. OnDisable drops it, so Esc on a
  // hidden screen cannot play the close cue again.
  if (engine::Scene* scene = GetScene()) {
    escape_ = scene->Keys().OnKeyDown([this](engine::Key key) {
      if (key == engine::Key::Escape) Close();
    });
  }
}

void SettingsView::OnDisable() { escape_.Reset(); }

void SettingsView::Open() {
  if (auto* registry = ManagerHandler::Instance()) {
    _audioManager = registry->AudioManager();
    _policyManager = registry->PrivacyPolicyManager();
    _notificationManager = registry->NotificationManager();
  }
  // The looks are set before the node turns active, so the screen does not appear with the
  // positions of its last visit.
  RefreshSound();
  RefreshMusic();
  RefreshNotification();
  GetNode()->SetActive(true);
  ModalScreen::OnOpened().Invoke();
}

void SettingsView::Close() {
  if (_audioManager) _audioManager->PlaySound(SoundPlacementType::SettingCloseButton, false);
  GetNode()->SetActive(false);
}

void SettingsView::OpenPrivacyPolicy() {
  if (_policyManager) _policyManager->OpenPrivacyPolicy();
}

void SettingsView::OpenTermsAndConditions() {
  if (_policyManager) _policyManager->OpenTermsAndConditions();
}

void SettingsView::ToggleSound() {
  if (!_audioManager) return;
  _audioManager->EnableSounds(!_audioManager->IsSoundsMuted());
  PlaySound(_audioManager->IsSoundsMuted());
  RefreshSound();
}

void SettingsView::ToggleMusic() {
  if (!_audioManager) return;
  _audioManager->EnableMusic(!_audioManager->IsMusicMuted());
  PlaySound(_audioManager->IsMusicMuted());
  RefreshMusic();
}

void SettingsView::ToggleNotification() {
  // Nothing is redrawn at the tap: the look changes when the manager calls back and
  // PermissionCallback reads the state again.
  if (_notificationManager) _notificationManager->EnableNotification([this] { PermissionCallback(); });
}

// Needs a non-null _audioManager; both callers return early without one.
void SettingsView::PlaySound(bool isOn) {
  _audioManager->PlaySound(isOn ? SoundPlacementType::SettingsMenuSliderToGreen
                                : SoundPlacementType::SettingsMenuSliderToRed,
                           false);
}

void SettingsView::PermissionCallback() { RefreshNotification(); }

void SettingsView::RefreshSound() {
  // Without a manager the switch shows its off look.
  ShowLook(refs_.sound, _audioManager && !_audioManager->IsSoundsMuted());
}

void SettingsView::RefreshMusic() {
  ShowLook(refs_.music, _audioManager && !_audioManager->IsMusicMuted());
}

void SettingsView::RefreshNotification() {
  ShowLook(refs_.notification, _notificationManager && _notificationManager->IsNotificationsOn());
}

}  // namespace game
