// Builds the chest queue: the carousel strip with its open and info buttons and the no-chests
// info in `queueArea`, and the reward screen (the row of slots the pieces fly through) in
// `rewardsLayer`, which covers the board.
#pragma once

namespace engine {
class Node;
}

namespace game {

class ChestQueue;

ChestQueue* BuildChestQueue(engine::Node& queueArea, engine::Node& rewardsLayer);

}  // namespace game
