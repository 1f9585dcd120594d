// The rules of a piece shape: which combinations of four sides make a drawable piece, and which
// side of a neighbour faces a given side.
#pragma once

#include <string_view>
#include <vector>

#include "game/core/DataRecords.h"
#include "game/core/PieceTypes.h"

namespace game {

// At most two straight sides, and two only when they are adjacent (a corner piece).
bool IsValidPiece(const PieceEdges& edges);

// The side of a neighbour that touches `edge`: Left ↔ Right, Up ↔ Down.
Edge OppositeEdge(Edge edge);

inline PieceEdge EdgeOf(const IPieceData& piece, Edge edge) {
  return piece.Edges()[static_cast<int>(edge)];
}

// The first shape with this id, or nullptr.
const IPieceData* FindPieceById(const std::vector<const IPieceData*>& pieces, std::string_view id);

}  // namespace game
