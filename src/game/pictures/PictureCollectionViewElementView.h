// Builds one cell of the collection grid: the glow of a finished picture, the thumbnail, the card
// back, the sign badge, the lock, the play badge, and the locker and shake animations.
#pragma once

#include "engine/scene/Math.h"

namespace engine {
class Node;
}

namespace game {

class PictureCollectionViewElement;

inline constexpr engine::Vec2 kCollectionCellSize{256.0f, 256.0f};

// Makes a "PictureCollectionViewElement" of kCollectionCellSize under `parent`, centred at `position`.
PictureCollectionViewElement* BuildPictureCollectionViewElement(engine::Node& parent, engine::Vec2 position);

}  // namespace game
