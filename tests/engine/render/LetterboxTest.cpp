/*
 * Checks how a canvas with y up is fitted into a target with y down, and how a rectangle under a
 * node transform becomes a quad on that target. The letterbox tests build a box with Fit and map
 * points through it, so that scale, offset and the y flip are checked together. The quad tests
 * multiply the letterbox matrix by a node's local matrix and let QuadFor take the product apart
 * into centre, size, angle and mirroring.
 */
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/render/TargetQuad.h"

namespace engine {
namespace {

struct FitCase {
  const char* name;
  Vec2 target;
  float scale;
  Vec2 offset;
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ScalesUniformlyAndCentres) {
  const FitCase& c = GetParam();
  const Letterbox box = Letterbox::Fit({1080.0f, 1920.0f}, c.target);
  EXPECT_FLOAT_EQ(box.scale, c.scale);
  EXPECT_FLOAT_EQ(box.offset.x, c.offset.x);
  EXPECT_FLOAT_EQ(box.offset.y, c.offset.y);

  // The canvas corners land on the viewport corners (canvas y up, target y down).
  const Rect view = box.Viewport();
  const Vec2 topLeft = box.CanvasToTarget({0.0f, 1920.0f});
  const Vec2 bottomRight = box.CanvasToTarget({1080.0f, 0.0f});
  EXPECT_FLOAT_EQ(topLeft.x, view.x);
  EXPECT_FLOAT_EQ(topLeft.y, view.y);
  EXPECT_NEAR(bottomRight.x, view.x + view.width, 1e-3);
  EXPECT_NEAR(bottomRight.y, view.y + view.height, 1e-3);

  // And back again, for a point off the centre.
  const Vec2 canvasPoint{270.0f, 1500.0f};
  const Vec2 back = box.TargetToCanvas(box.CanvasToTarget(canvasPoint));
  EXPECT_NEAR(back.x, canvasPoint.x, 1e-2);
  EXPECT_NEAR(back.y, canvasPoint.y, 1e-2);
}

// The lambda turns the case name into the test name, so a name must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxFit,
    ::testing::Values(FitCase{"SameAspectHalf", {540.0f, 960.0f}, 0.5f, {0.0f, 0.0f}},
                      FitCase{"CanvasSize", {1080.0f, 1920.0f}, 1.0f, {0.0f, 0.0f}},
                      FitCase{"WiderBarsLeftRight", {1000.0f, 960.0f}, 0.5f, {230.0f, 0.0f}},
                      FitCase{"TallerBarsTopBottom", {540.0f, 1200.0f}, 0.5f, {0.0f, 120.0f}},
                      FitCase{"Landscape", {1920.0f, 1080.0f}, 0.5625f, {656.25f, 0.0f}},
                      FitCase{"Larger", {2160.0f, 3840.0f}, 2.0f, {0.0f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, WindowPointsMapToCanvasWithYUp) {
  const Letterbox box = Letterbox::Fit({1080.0f, 1920.0f}, {1000.0f, 960.0f});
  const Vec2 topLeftOfCanvas = box.TargetToCanvas({230.0f, 0.0f});
  EXPECT_FLOAT_EQ(topLeftOfCanvas.x, 0.0f);
  EXPECT_FLOAT_EQ(topLeftOfCanvas.y, 1920.0f);
  // The height limits the scale to 0.5 and leaves a left bar of 230, so x is (500 - 230) / 0.5 =
  // 540.
  const Vec2 centre = box.TargetToCanvas({500.0f, 480.0f});
  EXPECT_FLOAT_EQ(centre.x, 540.0f);
  EXPECT_FLOAT_EQ(centre.y, 960.0f);
}

TEST(Letterbox, PointsInTheBarsAreOutsideTheCanvas) {
  const Letterbox box = Letterbox::Fit({1080.0f, 1920.0f}, {1000.0f, 960.0f});
  // The drawn canvas spans target columns 230 to 770, so one point lies in each bar.
  EXPECT_FALSE(box.IsInsideCanvas({100.0f, 480.0f}));
  EXPECT_FALSE(box.IsInsideCanvas({900.0f, 480.0f}));
  EXPECT_TRUE(box.IsInsideCanvas({231.0f, 1.0f}));
  // Mapping does not clamp to the canvas: (100 - 230) / 0.5 gives -260.
  EXPECT_LT(box.TargetToCanvas({100.0f, 480.0f}).x, 0.0f);
}

// A size of zero or less on either side gives scale 0. Mapping back must then still return finite
// numbers, although the inverse would divide by that scale, and no canvas is left to be inside of.
TEST(Letterbox, DegenerateSizesMapSafely) {
  for (const Vec2 target : {Vec2{0.0f, 0.0f}, Vec2{-5.0f, 100.0f}, Vec2{100.0f, 0.0f}}) {
    const Letterbox box = Letterbox::Fit({1080.0f, 1920.0f}, target);
    EXPECT_EQ(box.scale, 0.0f);
    const Vec2 canvas = box.TargetToCanvas({10.0f, 10.0f});
    EXPECT_TRUE(std::isfinite(canvas.x) && std::isfinite(canvas.y));
    EXPECT_FALSE(box.IsInsideCanvas({0.0f, 0.0f}));
  }
  EXPECT_EQ(Letterbox::Fit({0.0f, 1920.0f}, {540.0f, 960.0f}).scale, 0.0f);
}

struct QuadCase {
  const char* name;
  float rotation;
  Vec2 scale;
  float angle;
  bool mirrored;
};

class TargetQuadOrientation : public ::testing::TestWithParam<QuadCase> {};

TEST_P(TargetQuadOrientation, MatchesTheNodeTransform) {
  const QuadCase& c = GetParam();
  const Letterbox box = Letterbox::Fit({1080.0f, 1920.0f}, {540.0f, 960.0f});
  const Affine local = Affine::FromTrs({540.0f, 960.0f}, c.rotation, c.scale);
  const TargetQuad quad = QuadFor(CanvasToTargetMatrix(box) * local, {-50.0f, -20.0f, 100.0f, 40.0f});
  // The local rectangle is centred on the node's origin, so rotation and scale leave the centre at
  // (540, 960), halved by the letterbox.
  EXPECT_NEAR(quad.center.x, 270.0f, 1e-3);
  EXPECT_NEAR(quad.center.y, 480.0f, 1e-3);
  EXPECT_NEAR(quad.size.x, 50.0f * std::fabs(c.scale.x), 1e-3);
  EXPECT_NEAR(quad.size.y, 20.0f * std::fabs(c.scale.y), 1e-3);
  EXPECT_NEAR(quad.angleDegrees, c.angle, 1e-3);
  EXPECT_EQ(quad.mirrored, c.mirrored);
}

// A quad has one mirror flag, so a flip in y is expressed as a mirror in x plus a half turn, hence
// 180 degrees for MirroredY.
INSTANTIATE_TEST_SUITE_P(
    Transforms, TargetQuadOrientation,
    ::testing::Values(QuadCase{"Upright", 0.0f, {1.0f, 1.0f}, 0.0f, false},
                      // Counter-clockwise on the canvas is a negative (anticlockwise) SDL angle.
                      QuadCase{"QuarterTurn", 90.0f, {1.0f, 1.0f}, -90.0f, false},
                      QuadCase{"ClockwiseThirty", -30.0f, {2.0f, 2.0f}, 30.0f, false},
                      QuadCase{"MirroredX", 0.0f, {-1.0f, 1.0f}, 0.0f, true},
                      QuadCase{"MirroredY", 0.0f, {1.0f, -1.0f}, 180.0f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
