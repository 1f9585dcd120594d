// Fills an n × n jigsaw board with shape ids whose neighbours interlock: positions are visited
// row-major from the top-left, each taking the facing sides of its left and upper neighbours and
// a random side wherever another piece follows. A tool for authoring and inspecting boards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/DataRecords.h"
#include "game/puzzle/PieceRandomizer.h"

namespace game {

class IGridGenerator {
 public:
  virtual ~IGridGenerator() = default;
  // n² shape ids, row-major; shorter when generation had to stop (the error is logged).
  virtual std::vector<std::string> Generate(const std::vector<const IPieceData*>& allPieces,
                                            int squareSize) = 0;
};

class GridGenerator final : public IGridGenerator {
 public:
  static constexpr const char* kLogTag = "[GridGenerator] ";

  GridGenerator();
  explicit GridGenerator(std::unique_ptr<IPieceRandomizer> pieceRandomizer);

  std::vector<std::string> Generate(const std::vector<const IPieceData*>& allPieces,
                                    int squareSize) override;

 private:
  // The side of the already chosen piece at `position` that faces `side` of the next piece, or
  // nothing when that piece's id is not in the catalogue (logged).
  bool TryFacingEdge(int position, Edge side, PieceEdge& facing) const;

  std::vector<const IPieceData*> _allPieces;
  int _gridEdgeSize = 0;
  int _gridElementsCount = 0;
  std::vector<std::string> _pieceIdsGrid;
  std::unique_ptr<IPieceRandomizer> _pieceRandomizer;
};

}  // namespace game
