/*
 * Builds a square board of shape ids one position at a time, so that touching sides match. Each
 * step looks up the pieces already chosen to the left and above, and passes their facing sides to
 * the randomizer as constraints. An id that cannot be looked up ends the run, and the ids chosen
 * so far are returned.
 */
#include "game/puzzle/GridGenerator.h"

#include <optional>

#include "engine/platform/Log.h"
#include "game/puzzle/PieceShapes.h"

namespace game {

GridGenerator::GridGenerator() : GridGenerator(std::make_unique<PieceRandomizer>()) {}

GridGenerator::GridGenerator(std::unique_ptr<IPieceRandomizer> pieceRandomizer)
    : _pieceRandomizer(std::move(pieceRandomizer)) {}

std::vector<std::string> GridGenerator::Generate(const std::vector<const IPieceData*>& allPieces,
                                                 int squareSize) {
  _allPieces = allPieces;
  _gridEdgeSize = squareSize > 0 ? squareSize : 0;
  _gridElementsCount = _gridEdgeSize * _gridEdgeSize;
  _pieceIdsGrid.clear();
  _pieceIdsGrid.reserve(static_cast<std::size_t>(_gridElementsCount));

  const int n = _gridEdgeSize;
  for (int p = 0; p < _gridElementsCount; ++p) {
    std::optional<PieceEdge> left;
    std::optional<PieceEdge> top;
    PieceEdge facing{};
    // With n = 3, position 4 matches 3 on its left and 1 above, while position 3 starts a row and
    // must not match 2.
    if (p % n != 0) {
      if (!TryFacingEdge(p - 1, Edge::Left, facing)) break;
      left = facing;
    }
    if (p - n >= 0) {
      if (!TryFacingEdge(p - n, Edge::Up, facing)) break;
      top = facing;
    }
    // Outer borders get no random side: with n = 3, position 5 ends its row but still has 8 below
    // it.
    const bool randomRight = (p + 1) % n != 0;
    const bool randomDown = p + n < _gridElementsCount;
    _pieceIdsGrid.push_back(_pieceRandomizer->GetRandomizePieceId(left, top, randomRight, randomDown));
  }
  return _pieceIdsGrid;
}

bool GridGenerator::TryFacingEdge(int position, Edge side, PieceEdge& facing) const {
  const std::string& id = _pieceIdsGrid[static_cast<std::size_t>(position)];
  const IPieceData* neighbour = FindPieceById(_allPieces, id);
  if (!neighbour) {
    engine::Log::Error(std::string(kLogTag) + "Didn't found piece id " + id +
                       " in all pieces during generation");
    return false;
  }
  facing = EdgeOf(*neighbour, OppositeEdge(side));
  return true;
}

}  // namespace game
