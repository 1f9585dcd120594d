/*
 * Judges a shape by the number and placement of its straight sides, and answers side and id
 * lookups without keeping any state.
 */
#include "game/puzzle/PieceShapes.h"

namespace game {

bool IsValidPiece(const PieceEdges& edges) {
  int straightCount = 0;
  for (PieceEdge edge : edges)
    if (edge == PieceEdge::Straight) ++straightCount;
  if (straightCount > 2) return false;
  // With no straight side or just one, no two can face each other.
  if (straightCount != 2) return true;
  // Two straight sides: they must not face each other across the piece.
  const auto straight = [&edges](Edge side) { return edges[static_cast<int>(side)] == PieceEdge::Straight; };
  // Left and Up straight pass as a corner; Left and Right straight are refused.
  const bool leftAndRight = straight(Edge::Left) && straight(Edge::Right);
  const bool upAndDown = straight(Edge::Up) && straight(Edge::Down);
  return !leftAndRight && !upAndDown;
}

Edge OppositeEdge(Edge edge) {
  switch (edge) {
    case Edge::Left: return Edge::Right;
    case Edge::Up: return Edge::Down;
    case Edge::Right: return Edge::Left;
    case Edge::Down: return Edge::Up;
  }
  // Reached only by a value outside the four sides.
  return Edge::Left;
}

const IPieceData* FindPieceById(const std::vector<const IPieceData*>& pieces, std::string_view id) {
  // A linear scan that steps over null entries.
  for (const IPieceData* piece : pieces)
    if (piece && piece->Id() == id) return piece;
  return nullptr;
}

}  // namespace game
