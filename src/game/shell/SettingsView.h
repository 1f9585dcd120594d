// The settings screen (a scene component), opened from the top bar: switches for sound effects,
// music and reminders, each saved and obeyed at once, the privacy and terms links, and two ways to
// close it (its close button and a tap on the dimmed background; Esc does the same while it is open).
#pragma once

#include "engine/input/Keyboard.h"
#include "engine/scene/Component.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class SettingsView final : public engine::Component {
 public:
  // One switch: its button and its two looks.
  struct Toggle {
    engine::Button* button = nullptr;
    engine::Node* on = nullptr;
    engine::Node* off = nullptr;
  };
  // The scene references (from SettingsViewLayout).
  struct References {
    engine::Button* closeButton = nullptr;
    engine::Button* backgroundButton = nullptr;
    Toggle sound;
    Toggle music;
    Toggle notification;
    engine::Button* privacyPolicyButton = nullptr;
    engine::Button* termsButton = nullptr;
  };

  explicit SettingsView(References references) : refs_(references) {}

  // Wires every button.
  void Awake() override;
  // Esc closes the screen while it is open.
  void OnEnable() override;
  void OnDisable() override;

  // Takes the managers, refreshes the switches and shows the screen.
  void Open();
  // Plays the close cue and hides the screen.
  void Close();
  void OpenPrivacyPolicy();
  void OpenTermsAndConditions();

 private:
  void ToggleSound();
  void ToggleMusic();
  void ToggleNotification();
  // The switch cue: SettingsMenuSliderToGreen when `isOn`, SettingsMenuSliderToRed otherwise.
  void PlaySound(bool isOn);
  void PermissionCallback();
  void RefreshSound();
  void RefreshMusic();
  void RefreshNotification();

  References refs_;
  IAudioManager* _audioManager = nullptr;
  IPrivacyPolicyManager* _policyManager = nullptr;
  INotificationsManager* _notificationManager = nullptr;
  engine::KeySubscription escape_;
};

}  // namespace game
