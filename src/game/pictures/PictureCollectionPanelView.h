// Builds the collection tab: the grid of pictures (a scrolling grid of three columns with the
// title above it) and the picture view (back button, the picture's name, the framed rectangle
// its parts are laid out in, and the check mark and frame shine of a finished picture).
#pragma once

namespace engine {
class Node;
}

namespace game {

class PictureCollectionPanel;

// Makes the "PictureCollectionPanel" node, stretched over `parent`, and returns its behaviour.
PictureCollectionPanel* BuildPictureCollectionPanel(engine::Node& parent);

}  // namespace game
