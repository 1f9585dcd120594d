/*
 * Covers the unrevealed positions of a board with pieces and keeps them in a vector indexed by
 * position, with empty refs at the gaps. SpawnGrid clears the old board, sizes the vector and
 * places the pieces by the parent's size. CellWorldPosition finds the same cell centres in canvas
 * space, using the edge length the last SpawnGrid stored. Init has to supply the shapes first, or
 * the spawned pieces all fall back to the square cover.
 */
#include "game/puzzle/GridSpawner.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "game/puzzle/Piece.h"
#include "game/puzzle/PieceShapes.h"

namespace game {

namespace {

constexpr const char* kTag = "[GridSpawner] ";

// A square cover for an entry whose shape the catalogue lacks: the position stays covered.
const PieceDataSo& SquareCover() {
  static const PieceDataSo square = [] {
    PieceDataSo data;
    data._id = "jp_1_1_1_1";
    return data;
  }();
  return square;
}

}  // namespace

const std::vector<PieceRef>& GridSpawner::SpawnGrid(const std::vector<int>& revealedPositions,
                                                    const IGridData& gridData, const PieceTemplate& pieceTemplate) {
  ClearCurrentGrid();
  const int n = std::max(gridData.GridEdgeSize(), 0);
  gridEdgeSize_ = n;
  // Sized before the early return below, so callers can index n * n refs even when no piece could
  // be made.
  _pieces.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), PieceRef{});
  const auto& entries = gridData.GridPieces();
  if (entries.size() < _pieces.size()) {
    engine::Log::Error(std::string(kTag) + "Grid " + gridData.Id() + " holds " + std::to_string(entries.size()) +
                       " entries for " + std::to_string(_pieces.size()) + " positions; the missing ones stay uncovered");
  }
  if (!_piecesParent || !pieceFactory_ || n == 0) return _pieces;

  const engine::Vec2 size = ParentSize();
  const float w = size.x / static_cast<float>(n);
  const float h = size.y / static_cast<float>(n);
  static const std::vector<const IPieceData*> kNoShapes;
  const std::vector<const IPieceData*>& shapes = _pieceData ? *_pieceData : kNoShapes;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      const int k = n * i + j;
      if (static_cast<std::size_t>(k) >= entries.size()) continue;
      if (std::find(revealedPositions.begin(), revealedPositions.end(), k) != revealedPositions.end()) continue;
      Piece* piece = pieceFactory_(*_piecesParent, pieceTemplate);
      if (!piece) continue;
      engine::RectTransform& rect = piece->GetNode()->Transform();
      rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
      // The image is larger than its cell: with n = 4 on a parent 800 wide, w is 200 and the image
      // about 289, so neighbouring images overlap.
      rect.sizeDelta = {w / PieceSizeRation, h / PieceSizeRation};
      // Measured from the parent's top-left corner with y pointing up, hence the negative y. With
      // 200 × 200 cells, row 1 and column 2 give (500, -300).
      rect.anchoredPosition = {w * 0.5f + w * static_cast<float>(j), -h * 0.5f - h * static_cast<float>(i)};
      const PieceWithRarity& entry = entries[static_cast<std::size_t>(k)];
      const IPieceData* shape = FindPieceById(shapes, entry.Id());
      if (!shape) {
        engine::Log::Error(std::string(kTag) + "Piece shape " + entry.Id() + " of grid " + gridData.Id() +
                           " is not in the catalogue; position " + std::to_string(k) + " gets a square cover");
        shape = &SquareCover();
      }
      piece->Init(*shape, entry.Rarity());
      _pieces[static_cast<std::size_t>(k)] = PieceRef(piece, piece->GetNode()->Weak());
    }
  }
  return _pieces;
}

void GridSpawner::ClearCurrentGrid() {
  for (PieceRef& piece : _pieces) {
    // Get() yields nothing for a piece whose node has already gone, so a piece is not revealed
    // twice.
    if (IPiece* alive = piece.Get()) alive->Reveal();
    piece = PieceRef{};
  }
}

engine::Vec2 GridSpawner::ParentSize() {
  // The first size with both sides non-zero is kept and used for later boards; until then the
  // parent is measured again on each call.
  if ((parentSize_.x == 0.0f || parentSize_.y == 0.0f) && _piecesParent) {
    parentSize_ = _piecesParent->Transform().Size();
  }
  return parentSize_;
}

engine::Vec2 GridSpawner::CellWorldPosition(int position) const {
  if (!_piecesParent) return {};
  const int n = gridEdgeSize_;
  const engine::RectTransform& parent = _piecesParent->Transform();
  if (n <= 0 || position < 0 || position >= n * n) return parent.WorldCenter();
  // This method is const and cannot fill the cached size, so it measures the parent itself while
  // the cache is empty.
  const engine::Vec2 size = parentSize_.x > 0.0f && parentSize_.y > 0.0f ? parentSize_ : parent.Size();
  const float w = size.x / static_cast<float>(n);
  const float h = size.y / static_cast<float>(n);
  const engine::Rect rect = parent.Rect();
  // The row is counted down from the top edge, rect.y + rect.height. With n = 4 and an 800 × 800
  // rectangle starting at (-400, -400), position 6 is column 2, row 1, and its centre is (100,
  // 100).
  const engine::Vec2 local{rect.x + w * (0.5f + static_cast<float>(position % n)),
                           rect.y + rect.height - h * (0.5f + static_cast<float>(position / n))};
  return parent.LocalToCanvas(local);
}

}  // namespace game
