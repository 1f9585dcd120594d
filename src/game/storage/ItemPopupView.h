// The look of the item information popups: the item and its texts at the top, the family's level
// ladder in rows, the chest's "may contain" chances by rarity (stars and colour), and the action
// button.
#pragma once

#include "game/core/ManagerInterfaces.h"

namespace game {

PopupTemplate CoinItemPopupTemplate();
PopupTemplate ChestsItemPopupTemplate();

}  // namespace game
