// The top-level UI controller the boot talks to (a scene component). For now it shows the
// loading screen under its node: a bar that advances with each loading step, then "Ready".
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class TutorialManager;

class UiController : public engine::Component {
 public:
  enum class State { Created, Loading, Loaded, SelfExcluded };

  // Prepares the loading screen (the bar at 0).
  virtual void Init(TutorialManager* tutorialManager);
  // Advances the loading bar to stepNumber / maxSteps.
  virtual void LoadStep(int stepNumber, int maxSteps);
  // Ends loading; the game may be entered.
  virtual void Loaded();
  // Shows the self-exclusion block instead of the game.
  virtual void SelfExcluded();

  State GetState() const { return state_; }
  float LoadingFill() const { return fill_; }
  TutorialManager* GetTutorialManager() const { return tutorialManager_; }
  // True from construction until the player leaves the loading screen; no banner and no
  // interstitial is shown while it is true.
  bool IsInitScreenShow() const { return isInitScreenShow_; }
  void SetInitScreenShow(bool isShown) { isInitScreenShow_ = isShown; }

 private:
  void BuildLoadingBar();

  TutorialManager* tutorialManager_ = nullptr;
  State state_ = State::Created;
  float fill_ = 0.0f;
  bool isInitScreenShow_ = true;
  engine::Image* fillImage_ = nullptr;
  engine::Text* status_ = nullptr;
};

}  // namespace game
