// Builds the catalogue of valid piece shapes: every combination of four sides (left varying
// slowest, down fastest, each side Hole, Straight, Nipple) that makes a drawable piece, 64 in all,
// from jp_0_0_0_0 to jp_2_2_2_2. The shapes are owned by the manager and built once.
#pragma once

#include <memory>
#include <vector>

#include "game/core/DataRecords.h"
#include "game/core/ManagerInterfaces.h"

namespace game {

class PieceGeneratorManager final : public IPieceGeneratorManager {
 public:
  // The valid shapes in enumeration order; the pointers stay valid while the manager lives.
  std::vector<const IPieceData*> Generate() override;

 private:
  void BuildShapes();

  std::vector<std::unique_ptr<PieceDataSo>> shapes_;
};

}  // namespace game
