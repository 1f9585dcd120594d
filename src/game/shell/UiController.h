// The top-level UI controller the boot talks to (a scene component). It forwards the boot's
// progress to the loading screen, opens the game window when loading ends and the player leaves
// the loading screen, and shows the self-exclusion block or the reason the game cannot start.
#pragma once

#include <chrono>
#include <optional>

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace game {

class GameWindow;
class LoaderWindow;
class SelfExclusionPopup;
class TutorialManager;

class UiController : public engine::Component {
 public:
  enum class State { Created, Loading, Loaded, SelfExcluded, Failed };

  // The scene references, handed over by the scene builder (either may be missing in tests that
  // boot without a scene).
  struct References {
    LoaderWindow* loadedWindow = nullptr;
    GameWindow* gameWindow = nullptr;
    SelfExclusionPopup* selfExcluded = nullptr;
  };
  void SetReferences(References references);

  // Keeps the tutorial manager; the loading screen waits with an empty bar; the game window
  // prepares itself.
  virtual void Init(TutorialManager* tutorialManager);
  // Advances the loading bar to stepNumber / maxSteps.
  virtual void LoadStep(int stepNumber, int maxSteps);
  // Ends loading: the loading screen offers play and the game window follows the loaded managers.
  virtual void Loaded();
  // Shows the self-exclusion block instead of the game, with the day it ends when known; the
  // loading screen stays.
  virtual void SelfExcluded(std::optional<std::chrono::sys_days> endDay = std::nullopt);
  // The boot cannot go on (the game's data could not be read): the loading screen says so.
  virtual void LoadingFailed(const std::string& message);
  // The player left the loading screen with consent given: the tutorial and the game start.
  void Play();

  State GetState() const { return state_; }
  float LoadingFill() const { return fill_; }
  TutorialManager* GetTutorialManager() const { return tutorialManager_; }
  // True from construction until the player leaves the loading screen; no banner and no
  // interstitial is shown while it is true.
  bool IsInitScreenShow() const { return isInitScreenShow_; }
  void SetInitScreenShow(bool isShown) { isInitScreenShow_ = isShown; }

 private:
  // The loading screen while it exists (it destroys itself when the game starts).
  LoaderWindow* Loader() const;
  void ShowSavingNotice();

  TutorialManager* tutorialManager_ = nullptr;
  State state_ = State::Created;
  float fill_ = 0.0f;
  bool isInitScreenShow_ = true;
  LoaderWindow* _loadedWindow = nullptr;
  std::weak_ptr<engine::Node> loaderNode_;
  GameWindow* _gameWindow = nullptr;
  SelfExclusionPopup* _selfExcluded = nullptr;
};

}  // namespace game
