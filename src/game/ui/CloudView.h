// The cloud cover of a locked grid cell: a back layer and a front layer of cloud filling the
// cell, and a puff of particles when a layer blows away. The caller sizes and places the node.
#pragma once

namespace engine {
class Node;
}

namespace game {

class Cloud;

// Makes a "Cloud" node under `parent` (its layers fill it) and returns its behaviour.
Cloud* BuildCloud(engine::Node& parent);

}  // namespace game
