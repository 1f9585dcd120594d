// The look of an item on the grid: its image, the mission highlight frame, the last-level and
// chest-swap bursts, the merge pop and the tail it leaves while flying in from the reels.
#pragma once

#include "engine/scene/Math.h"

namespace engine {
class Node;
}

namespace game {

class StorageGridItem;

// Makes a "StorageGridItem" node of `size` under `parent`; effects burst from the item itself.
StorageGridItem* BuildStorageGridItem(engine::Node& parent, engine::Vec2 size);

}  // namespace game
