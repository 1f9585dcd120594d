/*
 * Shows a reward and lets other code await the popup's end through a completion. Show wires the
 * button to ClosePopup, which asks for the advert, closes the popup and then completes the wait;
 * destruction cancels a wait that is still open.
 */
#include "game/pictures/CongratulationsPopup.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Text.h"
#include "game/core/ManagerHandler.h"
#include "game/ui/ButtonExtension.h"

namespace game {

CongratulationsPopup::CongratulationsPopup(engine::Button* closeButton, engine::Text* rewardText,
                                           engine::Node* currencyAnimationStartPosition)
    : _closeButton(closeButton), _rewardText(rewardText), _currencyAnimationStartPosition(currencyAnimationStartPosition) {}

void CongratulationsPopup::Show(int rewardValue) {
  if (_rewardText) _rewardText->SetText(std::to_string(rewardValue));
  ButtonExtension::SetListener(_closeButton, [this] { ClosePopup(); });
}

// The completion's state outlives the popup, so the wait returns after the popup is gone.
engine::Task<> CongratulationsPopup::WaitForClose() { return closed_.GetTask(); }

void CongratulationsPopup::ClosePopup() {
  // A second tap must not request another advert.
  if (IsClosed()) return;
  ManagerHandler* registry = ManagerHandler::Instance();
  if (IAdsManager* ads = registry ? registry->AdsManager() : nullptr) ads->ShowInterstitialAfterCongratulationPopup();
  PopupComponent::ClosePopup();
  // Completed last, so code resumed by it finds the advert already requested and the base close
  // done.
  closed_.TrySetResult();
}

// Has no effect after a normal close, since the result is already set.
void CongratulationsPopup::OnDestroy() { closed_.TrySetCanceled(); }

engine::Vec2 CongratulationsPopup::CurrencyAnimationStartPosition() const {
  return _currencyAnimationStartPosition ? _currencyAnimationStartPosition->Transform().WorldPosition() : engine::Vec2{};
}

}  // namespace game
