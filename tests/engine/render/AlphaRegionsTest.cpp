/*
 * Tests how FindAlphaRegions divides a picture by its alpha: bounds around everything visible, a
 * transparent hole, and a solid core. Each test paints rectangles on a small canvas and compares
 * the regions found, where a width of 0 means that there is no such region.
 */
#include "engine/render/AlphaRegions.h"

#include <gtest/gtest.h>

#include "engine/render/SdlHandles.h"

namespace engine {
namespace {

bool Same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

struct Canvas {
  SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888)};
  Canvas() { SDL_FillRect(surface.get(), nullptr, 0x00000000u); }
  // SDL_FillRect stores the colour without blending, so a zero fill cuts a hole through what was
  // painted before.
  void Fill(SDL_Rect rect, Uint32 argb) { SDL_FillRect(surface.get(), &rect, argb); }
};

TEST(AlphaRegionsTest, AFrameHasBoundsAndAHole) {
  Canvas canvas;
  canvas.Fill({5, 4, 30, 20}, 0x80FFFFFFu);   // half-transparent frame...
  canvas.Fill({9, 8, 22, 12}, 0x00000000u);   // ...round a transparent hole
  const AlphaRegions regions = FindAlphaRegions(canvas.surface.get());
  EXPECT_TRUE(Same(regions.bounds, {5, 4, 30, 20}));
  EXPECT_TRUE(Same(regions.hole, {9, 8, 22, 12}));
  EXPECT_EQ(regions.core.w, 0) << "nothing solid";
  int area = 0;
  // Overlapping parts would push the sum above 600 - 264 = 336, and gaps would leave it below.
  for (const SDL_Rect& part : Around(regions.bounds, regions.hole)) area += part.w * part.h;
  EXPECT_EQ(area, 30 * 20 - 22 * 12) << "the parts round the hole cover the frame once";
}

TEST(AlphaRegionsTest, ASolidMiddleIsTheCoreAndSmallOnesAreLeftOut) {
  Canvas canvas;
  canvas.Fill({2, 2, 36, 26}, 0x40FFFFFFu);
  canvas.Fill({10, 6, 20, 15}, 0xFF336699u);
  AlphaRegions regions = FindAlphaRegions(canvas.surface.get());
  EXPECT_TRUE(Same(regions.bounds, {2, 2, 36, 26}));
  EXPECT_TRUE(Same(regions.core, {10, 6, 20, 15}));

  Canvas speck;
  speck.Fill({0, 0, 40, 30}, 0x40FFFFFFu);
  // A solid patch of 16 pixels out of 1200 is left out, while the 300 pixels above are kept as the
  // core.
  speck.Fill({3, 3, 4, 4}, 0xFF000000u);
  regions = FindAlphaRegions(speck.surface.get());
  EXPECT_EQ(regions.core.w, 0);
  EXPECT_EQ(regions.hole.w, 0);
  EXPECT_EQ(FindAlphaRegions(Canvas().surface.get()).bounds.w, 0) << "nothing visible";
}

}  // namespace
}  // namespace engine
