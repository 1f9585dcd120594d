// Builds the finished-part overlay: the flying frame holding the artwork, its gold frame, the shine
// and the check mark, first shown over the puzzle board's picture (`parent` is the game window's
// overlay layer, built after the panels); hidden.
#pragma once

namespace engine {
class Node;
}

namespace game {

class FinishPartPanel;

// Makes the "FinishPartPanel" node, stretched over `parent` and inactive, and returns its behaviour.
FinishPartPanel* BuildFinishPartPanel(engine::Node& parent);

}  // namespace game
