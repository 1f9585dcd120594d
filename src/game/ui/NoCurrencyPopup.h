// The out-of-coins popup: offers a rewarded advert for the configured number of coins. The popup
// stays open while the advert runs and closes when the reward is granted; an advert that fails or
// ends without a reward leaves it open and grants nothing.
#pragma once

#include "game/ui/PopupComponent.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class NoCurrencyPopup final : public PopupComponent {
 public:
  NoCurrencyPopup(engine::Button* closeButton, engine::Text* coinsValue, engine::Button* watchAdButton);

  // Shows the coins one advert gives and wires the close and watch-advert buttons.
  void Init();
  void WatchAd();
  void RewardAdCallback(bool isRewarded);

 private:
  engine::Button* _closeButton;
  engine::Text* _coinsValue;
  engine::Button* _watchAdButton;
};

}  // namespace game
