// Lays the covering pieces of a board out over the board's rectangle (a scene component): one piece
// per position not yet revealed, row-major from the top-left, each cell W/n × H/n of the parent and
// each piece image larger than its cell by the room its nipples need.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "game/core/DataRecords.h"
#include "game/puzzle/IPiece.h"

namespace engine {
class Node;
}

namespace game {

class Piece;

class GridSpawner final : public engine::Component {
 public:
  // The fraction of a covering piece's image that is its cell (177 of 256 pixels); the rest is
  // room for the nipples.
  static constexpr float PieceSizeRation = 0.69140625f;

  // Makes one piece from the piece template under the given parent (the view's factory).
  using PieceFactory = std::function<Piece*(engine::Node& parent, const PieceTemplate& pieceTemplate)>;

  GridSpawner(engine::Node* piecesParent, PieceFactory pieceFactory)
      : _piecesParent(piecesParent), pieceFactory_(std::move(pieceFactory)) {}

  // The shape catalogue the board entries are looked up in (kept by reference: it is the data
  // catalogue's list, filled when the catalogue loads).
  void Init(const std::vector<const IPieceData*>& pieceData) { _pieceData = &pieceData; }

  // Replaces the board: n × n entries, empty at the revealed positions.
  const std::vector<PieceRef>& SpawnGrid(const std::vector<int>& revealedPositions, const IGridData& gridData,
                                         const PieceTemplate& pieceTemplate);
  // Reveals (destroys) every piece still on the board.
  void ClearCurrentGrid();

  const std::vector<PieceRef>& Pieces() const { return _pieces; }
  int GridEdgeSize() const { return gridEdgeSize_; }
  engine::Node* PiecesParent() const { return _piecesParent; }
  // Canvas position of a cell's centre on the current board (the parent's centre when there is no
  // board or the position is off it).
  engine::Vec2 CellWorldPosition(int position) const;

 private:
  engine::Vec2 ParentSize();

  engine::Node* _piecesParent = nullptr;
  PieceFactory pieceFactory_;
  engine::Vec2 parentSize_{0.0f, 0.0f};
  const std::vector<const IPieceData*>* _pieceData = nullptr;
  std::vector<PieceRef> _pieces;
  int gridEdgeSize_ = 0;
};

}  // namespace game
