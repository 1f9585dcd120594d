// The popup shown in place of the rewarded-advert offer when no advert can be shown (the daily
// cap is reached or none is ready); every one of its buttons closes it.
#pragma once

#include <vector>

#include "game/ui/PopupComponent.h"

namespace engine {
class Button;
}

namespace game {

class NoAdsPopup final : public PopupComponent {
 public:
  explicit NoAdsPopup(std::vector<engine::Button*> closeButtons);

  void Init();

 private:
  std::vector<engine::Button*> closeButtons;
};

}  // namespace game
