/*
 * Keeps the decision apart from the display, so SpinRefusalReason can be asked without opening a
 * popup.
 */
#include "game/slots/SpinRefusalPopup.h"

namespace game {

SpinRefusal SpinRefusalReason(const ISlotManager& slotManager) {
  // Coins are tested first: a player short of both coins and space gets just the advert offer.
  if (!slotManager.HasCurrencyForSpin()) return SpinRefusal::NoCoins;
  if (!slotManager.HasSpaceOnGrid()) return SpinRefusal::NoGridSpace;
  return SpinRefusal::None;
}

SpinRefusal ShowSpinRefusalPopup(const ISlotManager& slotManager, IPopupManager& popupManager) {
  const SpinRefusal refusal = SpinRefusalReason(slotManager);
  switch (refusal) {
    case SpinRefusal::NoCoins: popupManager.ShowRewardAdPopup(); break;
    case SpinRefusal::NoGridSpace: popupManager.ShowNoGridSpacePopup(); break;
    case SpinRefusal::None: break;
  }
  return refusal;
}

}  // namespace game
