// What the spin screen shows when the slot machine refuses a spin: the rewarded-advert offer when
// the coins do not cover a spin, otherwise the no-space popup when the grid is full, otherwise
// nothing.
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

enum class SpinRefusal { None, NoCoins, NoGridSpace };

SpinRefusal SpinRefusalReason(const ISlotManager& slotManager);

// Shows the popup for the refusal and returns which one it was.
SpinRefusal ShowSpinRefusalPopup(const ISlotManager& slotManager, IPopupManager& popupManager);

}  // namespace game
