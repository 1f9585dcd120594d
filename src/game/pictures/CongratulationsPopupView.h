// The congratulations popup template: builds a fresh popup under `parent` (the popup layer).
#pragma once

namespace engine {
class Node;
}

namespace game {

class CongratulationsPopup;

CongratulationsPopup* BuildCongratulationsPopup(engine::Node& parent);

}  // namespace game
