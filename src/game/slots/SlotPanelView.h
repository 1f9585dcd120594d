// The slot machine's look: the reel frame with three reels, the spin and stop buttons, the
// information button, the spin cost, the jackpot effects and the paged rules popup.
#pragma once

#include "engine/scene/Math.h"
#include "game/core/ManagerInterfaces.h"

namespace engine {
class Node;
}

namespace game {

class SlotPanel;

// Makes the "SlotPanel" node under `parent`, its centre `position` away from the parent's centre.
SlotPanel* BuildSlotPanel(engine::Node& parent, engine::Vec2 position);
// The rules popup's template.
PopupTemplate SlotInfoPopupTemplate();

}  // namespace game
