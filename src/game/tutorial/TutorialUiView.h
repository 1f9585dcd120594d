// Builds the tutorial overlay: the global blocker, the pointing hand and one designed object per
// step, over the game window (the layer above its panels and below the popups).
#pragma once

namespace engine {
class Node;
}

namespace game {

class TutorialUi;

TutorialUi* BuildTutorialUi(engine::Node& parent);

}  // namespace game
