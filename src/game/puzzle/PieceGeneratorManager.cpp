/*
 * Enumerates the four-side combinations, keeps those IsValidPiece accepts and hands out plain
 * pointers to them. The first Generate builds the shapes; later calls only fill a new vector with
 * the same pointers.
 */
#include "game/puzzle/PieceGeneratorManager.h"

#include "game/puzzle/PieceShapes.h"

namespace game {

std::vector<const IPieceData*> PieceGeneratorManager::Generate() {
  if (shapes_.empty()) BuildShapes();
  std::vector<const IPieceData*> pieces;
  pieces.reserve(shapes_.size());
  for (const auto& shape : shapes_) pieces.push_back(shape.get());
  return pieces;
}

void PieceGeneratorManager::BuildShapes() {
  constexpr PieceEdge kSides[] = {PieceEdge::Hole, PieceEdge::Straight, PieceEdge::Nipple};
  for (PieceEdge left : kSides) {
    for (PieceEdge up : kSides) {
      for (PieceEdge right : kSides) {
        for (PieceEdge down : kSides) {
          const PieceEdges edges{left, up, right, down};
          // Of the 3 * 3 * 3 * 3 = 81 combinations, 16 have no straight side, 32 have one and 16
          // have two adjacent ones, which gives 64.
          if (!IsValidPiece(edges)) continue;
          auto shape = std::make_unique<PieceDataSo>();
          shape->SetData(edges);
          shapes_.push_back(std::move(shape));
        }
      }
    }
  }
}

}  // namespace game
