// Builds the finished-part overlay: a dimmed backdrop and the part's artwork, both hidden.
#pragma once

namespace engine {
class Node;
}

namespace game {

class FinishPartPanel;

// Makes the "FinishPartPanel" node, stretched over `parent` and inactive, and returns its behaviour.
FinishPartPanel* BuildFinishPartPanel(engine::Node& parent);

}  // namespace game
