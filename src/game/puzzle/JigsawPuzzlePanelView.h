// Builds the puzzle tab: the part's header, its board with the artwork under the progress, and the
// hint line.
#pragma once

namespace engine {
class Node;
}

namespace game {

class JigsawPuzzlePanel;

// Makes the "JigsawPuzzlePanel" node, stretched over `parent`, and returns its behaviour.
JigsawPuzzlePanel* BuildJigsawPuzzlePanel(engine::Node& parent);

}  // namespace game
