// The no-chests popup template: builds a fresh popup under `parent` (the popup layer).
#pragma once

namespace engine {
class Node;
}

namespace game {

class NoChestsPopup;

NoChestsPopup* BuildNoChestsPopup(engine::Node& parent);

}  // namespace game
