// Builds the collection tab: the title and one card per picture (thumbnail, name, progress, the
// part elements and the play button of the current part), cards made as the collection is read.
#pragma once

namespace engine {
class Node;
}

namespace game {

class PictureCollectionPanel;

// Makes the "PictureCollectionPanel" node, stretched over `parent`, and returns its behaviour.
PictureCollectionPanel* BuildPictureCollectionPanel(engine::Node& parent);

}  // namespace game
