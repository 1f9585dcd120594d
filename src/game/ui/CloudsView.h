// The game window's cloud layer: soft clouds that drift in from both sides behind a popup and a
// gentle shake of their shapes. Only the look lives here; Clouds drives it.
#pragma once

namespace engine {
class Node;
}

namespace game {

class Clouds;

// Makes the "Clouds" node stretched over `parent` (it takes no taps) and returns its behaviour.
Clouds* BuildClouds(engine::Node& parent);

}  // namespace game
