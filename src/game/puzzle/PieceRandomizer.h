// Chooses the shape of one board position: the left and up sides fit the neighbours already
// placed (a neighbour's nipple takes a hole, its hole a nipple, no neighbour a straight border);
// the right and down sides are a coin toss where another piece will follow, straight otherwise.
#pragma once

#include <optional>
#include <string>

#include "game/core/PieceTypes.h"

namespace game {

class IPieceRandomizer {
 public:
  virtual ~IPieceRandomizer() = default;
  // `leftNeighbour` is the facing (right) side of the piece to the left, `topNeighbour` the facing
  // (down) side of the piece above; absent when there is none.
  virtual std::string GetRandomizePieceId(std::optional<PieceEdge> leftNeighbour,
                                          std::optional<PieceEdge> topNeighbour, bool randomRightEdge,
                                          bool randomDownEdge) = 0;
};

class PieceRandomizer final : public IPieceRandomizer {
 public:
  static constexpr const char* kLogTag = "[PieceRandomizer] ";

  // Free sides use the shared generator: Range(0, 2) gives 1 for a nipple, 0 for a hole.
  std::string GetRandomizePieceId(std::optional<PieceEdge> leftNeighbour,
                                  std::optional<PieceEdge> topNeighbour, bool randomRightEdge,
                                  bool randomDownEdge) override;

 private:
  // Appends "_" and the side's value; a straight neighbour cannot be fitted and is left out.
  static void AppendFittingSide(std::string& id, std::optional<PieceEdge> neighbour);
  static void AppendFreeSide(std::string& id, bool isRandom);
};

}  // namespace game
