// The sprite cache frees a raster's surface once its texture is made, and stretches a scaled copy
// from the texture's own pixels instead of reading and rasterising the file again.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(OffscreenRender, TheSpriteCacheKeepsToItsByteBudget) {
  WriteFile("art/dot.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
            "<circle cx='5' cy='5' r='5' fill='#fff'/></svg>");
  SpriteCache& sprites = renderer->Sprites();
  constexpr std::size_t kBudget = 64 * 1024;
  sprites.SetByteBudget(kBudget);
  for (int size = 16; size <= 128; size += 16) {
    sprites.BeginFrame();
    ASSERT_NE(sprites.Get("art/dot.svg", size, size).texture, nullptr) << size;
    EXPECT_LE(sprites.MemoryUsage().textureBytes, std::max<std::size_t>(kBudget / 2, PixelBytes(size, size))) << size;
  }
  EXPECT_EQ(sprites.Get("art/dot.svg", 128, 128).width, 128) << "the latest raster stays";
}

}  // namespace
}  // namespace engine::render_test
