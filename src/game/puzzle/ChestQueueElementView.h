// The look of one chest in the chest queue: the mission-highlight frame behind it, the chest's
// queue art, and its designed open animation (a shake, then the lid popping with a scale punch).
#pragma once

#include "engine/scene/Math.h"

namespace engine {
class Node;
}

namespace game {

class ChestQueueElement;

// Makes a "ChestQueueElement" node of `size` under `parent` (the carousel's content).
ChestQueueElement* BuildChestQueueElement(engine::Node& parent, engine::Vec2 size);

}  // namespace game
