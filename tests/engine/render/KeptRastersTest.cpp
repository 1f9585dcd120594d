// The sprite cache keeps the rasters of its latest loads, so that a scaled copy of one is
// stretched from it instead of reading and rasterising the file again.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/OffscreenFixture.h"

namespace engine::render_test {
namespace {

TEST_F(OffscreenRender, ScaledCopiesComeFromTheKeptRasterNotTheFile) {
  WriteFile("art/dot.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
            "<circle cx='5' cy='5' r='5' fill='#fff'/></svg>");
  SpriteCache& sprites = renderer->Sprites();
  sprites.BeginFrame();
  ASSERT_EQ(sprites.GetScaled("art/dot.svg", 37, 37, 37, 37).width, 48) << "rasterised at the step";
  std::filesystem::remove(content.Path() / "art/dot.svg");  // from here only the kept raster has it
  sprites.BeginFrame();
  const SpriteTexture scaled = sprites.GetScaled("art/dot.svg", 37, 37, 37, 37);
  EXPECT_EQ(scaled.width, 37);
  EXPECT_EQ(scaled.height, 37);
  sprites.BeginFrame();
  sprites.GetTurned("art/dot.svg", 37, 37, 37.0f, 37.0f, 90.0f);
  sprites.BeginFrame();
  EXPECT_NE(sprites.GetTurned("art/dot.svg", 37, 37, 37.0f, 37.0f, 90.0f).sprite.texture, nullptr);
  EXPECT_FALSE(sprites.IsMissing("art/dot.svg"));
}

}  // namespace
}  // namespace engine::render_test
