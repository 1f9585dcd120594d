// Builds the storage tab (slot panel, merge grid, drag layer) under a parent node.
#pragma once

namespace engine {
class Node;
}

namespace game {

class StoragePanel;

// Makes the "StoragePanel" node, stretched over `parent`, and returns its behaviour.
StoragePanel* BuildStoragePanel(engine::Node& parent);

}  // namespace game
