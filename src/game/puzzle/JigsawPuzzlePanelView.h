// Builds the puzzle tab: the picture's name and part line, the framed board (the part picture
// under the covering pieces), the chest queue strip below it and the layer above both where the
// reward screen flies its pieces.
#pragma once

namespace engine {
class Node;
}

namespace game {

class JigsawPuzzlePanel;

// Makes the "JigsawPuzzlePanel" node, stretched over `parent`, and returns its behaviour.
JigsawPuzzlePanel* BuildJigsawPuzzlePanel(engine::Node& parent);

}  // namespace game
