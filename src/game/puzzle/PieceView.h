// Builds a jigsaw piece: the rarity body, the four side images turned to their sides, the lit
// picture fragment behind it and its particles (shine under it, the landing burst, the tail).
#pragma once

namespace engine {
class Node;
}

namespace game {

class Piece;
class PieceTemplate;

// Makes a "Piece" node under `parent` (pivot in the middle; the caller sizes and places it).
Piece* BuildPiece(engine::Node& parent, const PieceTemplate& pieceTemplate);

}  // namespace game
