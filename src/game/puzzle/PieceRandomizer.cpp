/*
 * Composes a piece id as text, appending one side at a time in the order left, up, right, down. No
 * shape is looked up here, so changing that order or the numeric values of PieceEdge changes which
 * shape an id names.
 */
#include "game/puzzle/PieceRandomizer.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace game {
namespace {

void AppendSide(std::string& id, PieceEdge edge) { id += "_" + std::to_string(static_cast<int>(edge)); }

}  // namespace

std::string PieceRandomizer::GetRandomizePieceId(std::optional<PieceEdge> leftNeighbour,
                                                 std::optional<PieceEdge> topNeighbour,
                                                 bool randomRightEdge, bool randomDownEdge) {
  // With no left neighbour, a Nipple facing down from above, a right side drawn as Nipple and a
  // down side that is not random, the id grows to jp_1_0_2_1.
  std::string id = "jp";
  AppendFittingSide(id, leftNeighbour);
  AppendFittingSide(id, topNeighbour);
  AppendFreeSide(id, randomRightEdge);
  AppendFreeSide(id, randomDownEdge);
  return id;
}

void PieceRandomizer::AppendFittingSide(std::string& id, std::optional<PieceEdge> neighbour) {
  if (!neighbour) {
    AppendSide(id, PieceEdge::Straight);
    return;
  }
  switch (*neighbour) {
    case PieceEdge::Nipple: AppendSide(id, PieceEdge::Hole); return;
    case PieceEdge::Hole: AppendSide(id, PieceEdge::Nipple); return;
    case PieceEdge::Straight: break;
  }
  engine::Log::Error(std::string(kLogTag) + "something goes wrong during generation");
}

void PieceRandomizer::AppendFreeSide(std::string& id, bool isRandom) {
  if (!isRandom) {
    AppendSide(id, PieceEdge::Straight);
    return;
  }
  // One draw settles the joint for both pieces, since the piece placed next to this side later has
  // to take its opposite.
  const bool nipple = engine::Random::Shared().Range(0, 2) == 1;
  AppendSide(id, nipple ? PieceEdge::Nipple : PieceEdge::Hole);
}

}  // namespace game
