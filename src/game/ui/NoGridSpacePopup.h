// The grid-full popup: the board has no free cell for a spin's items; every one of its buttons
// closes it.
#pragma once

#include <vector>

#include "game/ui/PopupComponent.h"

namespace engine {
class Button;
}

namespace game {

class NoGridSpacePopup final : public PopupComponent {
 public:
  explicit NoGridSpacePopup(std::vector<engine::Button*> closeButtons);

  void Init();

 private:
  std::vector<engine::Button*> _closeButtons;
};

}  // namespace game
