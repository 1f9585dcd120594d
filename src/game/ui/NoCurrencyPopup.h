// The out-of-coins popup: offers a rewarded advert for the configured number of coins. The popup
// stays open while the advert runs; an advert that fails or ends without a reward leaves it open
// and grants nothing. A granted reward is paid at once, and once the advert has closed its coins
// fly from the watch button to the counter and the popup closes.
#pragma once

#include <memory>

#include "engine/scene/Math.h"
#include "engine/tasks/Cancellation.h"
#include "game/ui/PopupComponent.h"

namespace engine {
class Button;
class Node;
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
  // Pays the reward now and flies it from `from` when the advert has closed (closing `popup` then).
  static void GrantReward(std::weak_ptr<engine::Node> popup, engine::Vec2 from, engine::CancellationToken ct);

  engine::Button* _closeButton;
  engine::Text* _coinsValue;
  engine::Button* _watchAdButton;
};

}  // namespace game
