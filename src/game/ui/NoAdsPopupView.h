// The no-advert popup template: builds a fresh popup under `parent` (the popup layer).
#pragma once

namespace engine {
class Node;
}

namespace game {

class NoAdsPopup;

NoAdsPopup* BuildNoAdsPopup(engine::Node& parent);

}  // namespace game
