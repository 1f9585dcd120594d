// The shape catalogue: the validity rule, the 64 shapes and their ids, and the shipped catalogue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "game/core/DataManager.h"
#include "game/puzzle/PieceGeneratorManager.h"
#include "game/puzzle/PieceShapes.h"

namespace game {
namespace {

// One-letter names keep the table below readable. In shape ids these are the digits 0, 1 and 2, in
// this order.
constexpr PieceEdge H = PieceEdge::Hole;
constexpr PieceEdge S = PieceEdge::Straight;
constexpr PieceEdge N = PieceEdge::Nipple;

// Gives 0 to 4 for arbitrary edges, but at most 2 for a valid piece. The three-slot tally further
// down relies on that limit.
int StraightSides(const PieceEdges& edges) {
  int count = 0;
  for (PieceEdge edge : edges) count += edge == S ? 1 : 0;
  return count;
}

TEST(PieceShapes, ValidityRule) {
  struct Case {
    PieceEdges edges;
    bool valid;
  };
  // Sides are listed left, up, right, down. A piece may have no straight side, one, or two that
  // meet at a corner. {S, S, N, H} is a top-left corner and valid; {S, H, S, N} is straight on two
  // facing sides and is not.
  const Case cases[] = {
      {{H, H, H, H}, true},  {{N, N, N, N}, true},  {{S, N, H, N}, true},  {{H, H, H, S}, true},
      {{S, S, N, H}, true},  {{H, S, S, N}, true},  {{N, H, S, S}, true},  {{S, H, N, S}, true},
      {{S, H, S, N}, false}, {{N, S, H, S}, false}, {{S, S, S, H}, false}, {{H, S, S, S}, false},
      {{S, N, S, S}, false}, {{S, S, S, S}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidPiece(c.edges), c.valid) << PieceDataSo::MakeId(c.edges);
  }
}

TEST(PieceShapes, OppositeEdgePairsTheFacingSides) {
  EXPECT_EQ(OppositeEdge(Edge::Left), Edge::Right);
  EXPECT_EQ(OppositeEdge(Edge::Right), Edge::Left);
  EXPECT_EQ(OppositeEdge(Edge::Up), Edge::Down);
  EXPECT_EQ(OppositeEdge(Edge::Down), Edge::Up);
}

TEST(PieceGeneratorManager, BuildsTheSixtyFourValidShapesInEnumerationOrder) {
  PieceGeneratorManager generator;
  const auto shapes = generator.Generate();
  ASSERT_EQ(shapes.size(), 64u);
  EXPECT_EQ(shapes.front()->Id(), "jp_0_0_0_0");
  EXPECT_EQ(shapes.back()->Id(), "jp_2_2_2_2");

  int byStraight[3] = {0, 0, 0};
  std::set<std::string> ids;
  // Starts below the smallest key, which is 0 for jp_0_0_0_0, so the first shape passes the same
  // check as the rest.
  int previousKey = -1;
  for (const IPieceData* shape : shapes) {
    const PieceEdges& e = shape->Edges();
    EXPECT_TRUE(IsValidPiece(e)) << shape->Id();
    EXPECT_EQ(shape->Id(), PieceDataSo::MakeId(e));
    ids.insert(shape->Id());
    ++byStraight[StraightSides(e)];
    // Left varies slowest and down fastest: the base-3 number left-up-right-down only grows.
    const int key = ((static_cast<int>(e[0]) * 3 + static_cast<int>(e[1])) * 3 + static_cast<int>(e[2])) * 3 +
                    static_cast<int>(e[3]);
    EXPECT_GT(key, previousKey) << shape->Id();
    previousKey = key;
  }
  EXPECT_EQ(ids.size(), 64u);
  // No straight side: 2^4 = 16 shapes. One: 4 places times 2^3 = 32. Two that meet: 4 corners
  // times 2^2 = 16. Together 64.
  EXPECT_EQ(byStraight[0], 16);
  EXPECT_EQ(byStraight[1], 32);
  EXPECT_EQ(byStraight[2], 16);
  EXPECT_EQ(shapes[1]->Id(), "jp_0_0_0_1");
  EXPECT_EQ(ids.count("jp_1_1_2_0"), 1u);  // the top-left corner with a nipple right, a hole below
  EXPECT_EQ(ids.count("jp_1_0_1_0"), 0u);
}

TEST(PieceGeneratorManager, RepeatedGenerationHandsOutTheSameShapes) {
  PieceGeneratorManager generator;
  const auto first = generator.Generate();
  // The lists hold pointers, so equality means the very same shape objects in the same order, not
  // equal copies.
  EXPECT_EQ(generator.Generate(), first);
}

TEST(PieceGeneratorManager, ShippedCatalogueHoldsExactlyTheGeneratedShapes) {
  const char* dir = std::getenv("STARSPIN_CONTENT_DIR");
  // Without the environment variable the path is relative, so the test then depends on the
  // directory it is run from.
  DataManager content(dir ? std::filesystem::path(dir) : std::filesystem::path("content"));
  ASSERT_TRUE(content.Init()) << content.LoadError();
  PieceGeneratorManager generator;
  // Sets of id and edges compare the contents without regard to order, and catch an id that is
  // paired with the wrong edges.
  std::set<std::pair<std::string, PieceEdges>> generated, shipped;
  for (const IPieceData* shape : generator.Generate()) generated.insert({shape->Id(), shape->Edges()});
  for (const IPieceData* shape : content.AllPiecesData()) shipped.insert({shape->Id(), shape->Edges()});
  EXPECT_EQ(shipped, generated);
}

}  // namespace
}  // namespace game
