// Sprites turned by quarter and half turns: once their size is steady they are copied from a copy
// turned once, which must give the very pixels SDL gives when it turns the sprite itself.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/ImageDiff.h"
#include "engine/render/OffscreenFixture.h"

namespace engine::render_test {
namespace {

// Lopsided, so that every turn and every shift of a pixel shows; soft edges and a see-through
// part, so that blending shows too.
constexpr const char* kArrow =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='24'>"
    "<path d='M2 4 L30 4 L38 12 L30 20 L2 20 Z' fill='#f5c542'/>"
    "<circle cx='9' cy='12' r='5' fill='#4fa3f7' fill-opacity='0.5'/></svg>";

struct TurnCase {
  const char* name;
  float degrees;
  float x, y, width, height;  // centre and size on the canvas
  Color tint;
};

class TurnedSprites : public OffscreenRender, public ::testing::WithParamInterface<TurnCase> {
 protected:
  void SetUp() override {
    OffscreenRender::SetUp();
    WriteFile("art/arrow.svg", kArrow);
    AddColorBox(0, 0, 100, 200, Color::FromHex(0x221d45));
  }
  // Draws a frame into a PNG named after it and returns the path.
  std::string Frame(const std::string& name) {
    renderer->Render(scene);
    const std::string path = (output.Path() / name).string();
    EXPECT_TRUE(renderer->SavePng(path));
    return path;
  }
};

TEST_P(TurnedSprites, CopyTheSamePixelsAsSdlTurningThemEachFrame) {
  const TurnCase& turn = GetParam();
  Node* node = AddBox(scene.Root(), turn.x, turn.y, turn.width, turn.height);
  Image* image = node->AddComponent<Image>("art/arrow.svg");
  image->color = turn.tint;
  node->Transform().pivot = {0.5f, 0.5f};
  node->Transform().localRotation = turn.degrees;

  renderer->Render(scene);  // the size is seen for the first time: drawn from the stepped raster
  const std::string turnedBySdl = Frame("by_sdl.png");  // steady: SDL turns the scaled copy
  EXPECT_EQ(renderer->LastFrame().turnedCopies, 0u);
  const std::string copied = Frame("copied.png");
  EXPECT_EQ(renderer->LastFrame().turnedCopies, 1u) << "the turned copy is made on the third frame";

  const ImageDiff diff = DiffPngFiles(turnedBySdl, copied, 0);
  ASSERT_TRUE(diff.compared) << diff.problem;
  EXPECT_EQ(diff.differing, 0u) << "largest difference " << diff.maxDelta;
}

INSTANTIATE_TEST_SUITE_P(
    QuarterAndHalfTurns, TurnedSprites,
    ::testing::Values(TurnCase{"Quarter", 90.0f, 20.0f, 40.0f, 40.0f, 24.0f, Color::White()},
                      TurnCase{"QuarterBack", -90.0f, 20.3f, 40.7f, 37.4f, 23.6f, Color::White()},
                      TurnCase{"ThreeQuarters", 270.0f, 33.5f, 90.5f, 41.0f, 25.0f, Color::White()},
                      TurnCase{"Half", 180.0f, 30.7f, 120.2f, 38.9f, 21.3f, Color::White()},
                      TurnCase{"HalfBack", -180.0f, 50.1f, 150.9f, 30.2f, 30.2f, Color::White()},
                      TurnCase{"TintedAndFaded", 90.0f, 55.6f, 10.4f, 35.5f, 22.5f, Color::FromHex(0xc9c2f0, 0.6f)}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(OffscreenRender, OnlySteadyQuarterTurnsGetATurnedCopy) {
  WriteFile("art/arrow.svg", kArrow);
  Node* slanted = AddBox(scene.Root(), 10, 10, 40, 24);
  slanted->AddComponent<Image>("art/arrow.svg");
  slanted->Transform().localRotation = 45.0f;
  Node* growing = AddBox(scene.Root(), 40, 100, 20, 12);
  growing->AddComponent<Image>("art/arrow.svg");
  growing->Transform().localRotation = 90.0f;
  Node* offEdge = AddBox(scene.Root(), -12.5f, 160, 40, 24);  // its corner left of the target
  offEdge->AddComponent<Image>("art/arrow.svg");
  offEdge->Transform().localRotation = 90.0f;
  for (int frame = 0; frame < 6; ++frame) {
    growing->Transform().sizeDelta += Vec2{1.0f, 0.6f};
    renderer->Render(scene);
    EXPECT_EQ(renderer->LastFrame().turnedCopies, 0u) << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine::render_test
