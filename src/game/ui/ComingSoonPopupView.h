// The all-parts-finished popup template: builds a fresh popup under `parent` (the popup layer).
#pragma once

namespace engine {
class Node;
}

namespace game {

class ComingSoonPopup;

ComingSoonPopup* BuildComingSoonPopup(engine::Node& parent);

}  // namespace game
