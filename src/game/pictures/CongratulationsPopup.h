// The popup after a finished picture part (shown through the popup manager): the coins the part
// paid and the button that collects them. Closing it asks the ads manager for the interstitial
// due after this popup before anything else happens; the flying coins start from
// CurrencyAnimationStartPosition once it is closed.
#pragma once

#include "engine/scene/Math.h"
#include "engine/tasks/Task.h"
#include "game/ui/PopupComponent.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class CongratulationsPopup final : public PopupComponent {
 public:
  CongratulationsPopup(engine::Button* closeButton, engine::Text* rewardText, engine::Node* currencyAnimationStartPosition);

  // Shows `rewardValue` coins and binds the close button.
  void Show(int rewardValue);
  // Completes when the popup has closed, whichever way it was closed; ends with OperationCanceled
  // when the popup goes without closing (the game quits), so nothing waits for it forever.
  engine::Task<> WaitForClose();
  // Asks for the interstitial, destroys the popup and raises OnClosePopup. A second call does nothing.
  void ClosePopup() override;
  // The canvas position the flying coins start from.
  engine::Vec2 CurrencyAnimationStartPosition() const;
  void OnDestroy() override;

 private:
  engine::Button* _closeButton;
  engine::Text* _rewardText;
  engine::Node* _currencyAnimationStartPosition;
  engine::TaskCompletionSource<> closed_;
};

}  // namespace game
