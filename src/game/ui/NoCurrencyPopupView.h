// The out-of-coins popup template: builds a fresh popup under `parent` (the popup layer).
#pragma once

namespace engine {
class Node;
}

namespace game {

class NoCurrencyPopup;

NoCurrencyPopup* BuildNoCurrencyPopup(engine::Node& parent);

}  // namespace game
