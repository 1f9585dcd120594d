// The grid-full popup template: builds a fresh popup under `parent` (the popup layer).
#pragma once

namespace engine {
class Node;
}

namespace game {

class NoGridSpacePopup;

NoGridSpacePopup* BuildNoGridSpacePopup(engine::Node& parent);

}  // namespace game
