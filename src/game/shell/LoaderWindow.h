// The loading screen (a scene component): the bar fills while the managers load; then the play
// button shows with the consent checkbox. Play starts the game only with consent given, otherwise
// it opens the privacy popup, whose acceptance starts the game at once. The screen destroys itself
// when the game starts. It also says plainly when the game's data could not be read (the boot
// stops there) and when progress will not be saved.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class LoaderBar;
class PrivacyPolicyPopup;

class LoaderWindow final : public engine::Component {
 public:
  // The scene references (from LoaderWindowView).
  struct References {
    engine::Node* playObject = nullptr;
    engine::Button* playButton = nullptr;
    LoaderBar* loaderBar = nullptr;
    PrivacyPolicyPopup* privacyPolicyPopup = nullptr;
    engine::Button* privacyPolicyButton = nullptr;
    engine::Node* privacyCheckImage = nullptr;
    engine::Text* status = nullptr;
  };

  explicit LoaderWindow(References references) : refs_(references) {}

  // Hides the play group, empties and shows the bar, wires play and the checkbox, and keeps
  // `playAction` (what play does with consent given).
  void Init(std::function<void()> playAction);
  // The bar fills to stepNumber / maxSteps.
  void LoadStep(int stepNumber, int maxSteps);
  // The tick shows the stored consent; the bar gives way to the play group.
  void Loaded();
  // Shows or hides the consent tick.
  void PrivacyPolicyCheck(bool isCheck);

  // The line under the bar: what is loading, or a notice the player must read (progress not saved).
  void SetStatus(const std::string& text);
  // The game cannot start: the bar and the play group go and the line says why.
  void ShowLoadingFailure(const std::string& message);

  LoaderBar* GetLoaderBar() const { return refs_.loaderBar; }

 private:
  void Play();
  void OpenPrivacyPolicy();
  void AcceptPrivacyCallback();

  References refs_;
  std::function<void()> _playAction;
  IPrivacyPolicyManager* _policyManager = nullptr;
};

}  // namespace game
