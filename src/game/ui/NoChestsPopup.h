// The popup telling the player there is no chest to open, with a way to the storage tab. Nothing
// in the manager opens it; a screen shows it through ShowPopup and calls Init.
#pragma once

#include <functional>
#include <vector>

#include "game/ui/PopupComponent.h"

namespace engine {
class Button;
}

namespace game {

class NoChestsPopup final : public PopupComponent {
 public:
  NoChestsPopup(std::vector<engine::Button*> closeButtons, engine::Button* goToStorageButtons);

  void Init(std::function<void()> goToStorage);
  // Plays the button cue, runs the go-to-storage action, closes.
  void GoToStorage();

 private:
  std::vector<engine::Button*> _closeButtons;
  engine::Button* _goToStorageButtons;
  std::function<void()> _goToStorage;
};

}  // namespace game
