// Builds the finished-part overlay: the place over the puzzle board where the artwork first shows,
// and the flying frame holding the artwork, its gold frame, the shine and the check mark; hidden.
#pragma once

namespace engine {
class Node;
}

namespace game {

class FinishPartPanel;

// Makes the "FinishPartPanel" node, stretched over `parent` and inactive, and returns its behaviour.
FinishPartPanel* BuildFinishPartPanel(engine::Node& parent);

}  // namespace game
