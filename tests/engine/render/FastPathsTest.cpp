// The renderer's fast ways of drawing (filled rectangles, small corner fans, pre-scaled one-to-one
// copies, unblended opaque copies) against the general way (geometry and scaled copies): the same
// pixels but for blending round-off.
#include <gtest/gtest.h>

#include "engine/render/ImageDiff.h"
#include "engine/render/OffscreenFixture.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Shade.h"
#include "engine/scene/Text.h"

namespace engine::render_test {
namespace {

// Gives each way of drawing its own renderer, so no cached sprite passes from one picture to the
// other.
class FastPaths : public OffscreenRender {
 protected:
  // Renders the scene the given way (a few frames, so that steady sizes get their scaled copies)
  // into a PNG and returns its path.
  std::string RenderWith(bool fastPaths, const std::string& name) {
    SdlRendererSettings settings;
    settings.contentRoot = content.Path();
    settings.fastPaths = fastPaths;
    auto drawer = SdlRenderer::CreateOffscreen(settings, 100, 200);
    EXPECT_NE(drawer, nullptr);
    // An exact-size copy is handed out only from the second frame at the same size, so the saved
    // third frame can be drawn with it in the fast run.
    for (int frame = 0; frame < 3; ++frame) drawer->Render(scene);
    const std::string path = (output.Path() / name).string();
    EXPECT_TRUE(drawer->SavePng(path));
    return path;
  }
};

// Builds one scene that mixes opaque and translucent fills, rounded corners, outlines, scaled,
// tinted, masked and rotated sprites, and text. Fractional positions put edges between pixels,
// where a difference in rounding would show.
TEST_F(FastPaths, DrawTheSamePixelsAsTheGeneralWay) {
  WriteFile("art/badge.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
            "<rect x='2' y='2' width='36' height='26' rx='6' fill='#f5c542'/>"
            "<circle cx='20' cy='15' r='8' fill='#14122b' fill-opacity='0.6'/></svg>");
  WriteFile("art/backdrop.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>"
            "<rect width='10' height='20' fill='#221d45'/><rect y='10' width='10' height='10' fill='#2b2150'/></svg>");
  // Covers the 100 by 200 canvas with a picture that has no transparent pixel, which suits the
  // unblended copy.
  AddColorBox(0, 0, 100, 200, Color::White())->SetSprite("art/backdrop.svg");  // opaque
  // Rectangles on fractional positions and sizes, opaque and see-through.
  AddColorBox(3.3f, 4.7f, 20.4f, 11.6f, Color::FromHex(0xe0556b));
  AddColorBox(30.5f, 4.5f, 20.5f, 11.5f, Color::FromHex(0x59d49a, 0.6f));
  Image* rounded = AddColorBox(55.2f, 3.9f, 40.3f, 25.7f, Color::FromHex(0x4fa3f7));
  rounded->cornerRadius = 9.0f;
  Image* glass = AddColorBox(5.6f, 30.2f, 44.1f, 30.3f, Color::FromHex(0xffffff, 0.35f));
  glass->cornerRadius = 12.5f;
  Image* panel = AddColorBox(52.7f, 35.1f, 43.2f, 40.4f, Color::FromHex(0x221d45, 0.9f));
  panel->cornerRadius = 10.0f;
  panel->outlineColor = Color::FromHex(0xf5c542);
  panel->outlineWidth = 3.0f;
  // The fill is fully transparent, so only the outline is left to draw.
  Image* frame = AddColorBox(6.4f, 66.6f, 40.0f, 30.0f, Color::Clear());
  frame->outlineColor = Color::FromHex(0xc9c2f0, 0.8f);
  frame->outlineWidth = 2.5f;
  // Sprites at sizes off the raster step, tinted and faded, one cut by a mask.
  AddColorBox(51.3f, 80.2f, 37.7f, 28.3f, Color::White())->SetSprite("art/badge.svg");
  AddColorBox(8.1f, 105.4f, 33.3f, 25.1f, Color::FromHex(0xc9c2f0, 0.7f))->SetSprite("art/badge.svg");
  Node* window = AddBox(scene.Root(), 50, 115, 40, 20);
  window->AddComponent<RectMask>();
  // At 50 by 37 the sprite is larger than its 40 by 20 window, so the mask has to cut it.
  AddBox(window, 45, 110, 50, 37)->AddComponent<Image>("art/badge.svg");
  Node* turned = AddBox(scene.Root(), 60.3f, 150.2f, 30.6f, 22.9f);
  turned->AddComponent<Image>("art/badge.svg");
  turned->Transform().localRotation = 33.0f;
  Text* label = AddBox(scene.Root(), 0, 140, 100, 40)->AddComponent<Text>("Spin 37", 22.0f);
  label->outlineWidth = 2.0f;
  label->shadowOffset = {2.0f, -2.0f};

  // The general picture is the reference. The order in which the two arguments are evaluated does
  // not matter, since each call renders the same scene with a fresh renderer into its own file.
  const ImageDiff diff = DiffPngFiles(RenderWith(false, "general.png"), RenderWith(true, "fast.png"));
  ASSERT_TRUE(diff.compared) << diff.problem;
  EXPECT_EQ(diff.beyondTolerance, 0u) << diff.differing << " pixels differ, by up to " << diff.maxDelta;
  EXPECT_LE(diff.maxDelta, 3) << "blending round-off only";
}

TEST_F(OffscreenRender, BarsAreClearedOnlyWhereTheCanvasLeavesThem) {
  SdlRendererSettings settings;
  settings.barColor = Color::FromHex(0xFF0000);
  settings.canvasColor = Color::FromHex(0x0000FF);
  // The canvas covers x from 50 to 150 of the 200 pixel wide target, so the samples at 10 and 190
  // fall in the left and right bars and the one at 100 in the canvas.
  auto wide = SdlRenderer::CreateOffscreen(settings, 200, 200);  // the 100 x 200 canvas, centred
  ASSERT_NE(wide, nullptr);
  for (int frame = 0; frame < 2; ++frame) wide->Render(scene);
  const std::string path = (output.Path() / "bars.png").string();
  ASSERT_TRUE(wide->SavePng(path));
  const Png png(path);
  ExpectColor(png, 10, 100, {255, 0, 0});
  ExpectColor(png, 190, 100, {255, 0, 0});
  ExpectColor(png, 100, 100, {0, 0, 255});
}

TEST_F(OffscreenRender, SteadySpriteSizesGetAScaledCopyAndChangingOnesDoNot) {
  WriteFile("art/dot.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
            "<circle cx='5' cy='5' r='5' fill='#fff'/></svg>");
  SpriteCache& sprites = renderer->Sprites();
  sprites.BeginFrame();
  const SpriteTexture first = sprites.GetScaled("art/dot.svg", 37, 37, 37, 37);
  EXPECT_EQ(first.width, 48) << "the first ask gets the stepped texture";
  // The same size must be asked for again in a later frame before an exact copy is handed out, so
  // BeginFrame separates the requests.
  sprites.BeginFrame();
  const SpriteTexture second = sprites.GetScaled("art/dot.svg", 37, 37, 37, 37);
  EXPECT_EQ(second.width, 37);
  // The circle leaves the corners of its square transparent, so the copy still has to be blended.
  EXPECT_FALSE(second.opaque);
  // A size that changes in every frame does not count as steady: 20 to 29 all stay on the stepped
  // 32 pixel texture.
  for (int size = 20; size < 30; ++size) {
    sprites.BeginFrame();
    EXPECT_EQ(sprites.GetScaled("art/dot.svg", size, size, size, size).width, 32) << size;
  }
}

TEST(ImageDiffTest, CountsPixelsAndTheLargestDifference) {
  SurfacePtr a(SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888));
  SurfacePtr b(SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(a.get(), nullptr, 0xFF102030u);
  SDL_FillRect(b.get(), nullptr, 0xFF102030u);
  EXPECT_TRUE(DiffSurfaces(a.get(), b.get()).Matches());
  EXPECT_EQ(DiffSurfaces(a.get(), b.get()).differing, 0u);

  const SDL_Rect slight{0, 0, 2, 1};
  SDL_FillRect(b.get(), &slight, 0xFF112030u);  // 1 off in red
  const SDL_Rect far{3, 2, 1, 1};
  SDL_FillRect(b.get(), &far, 0xFF102044u);  // 20 off in blue
  // Two pixels are off by 1 and one by 20 (0x44 - 0x30), so three differ, the largest difference
  // is 20 and only the last pixel exceeds the tolerance.
  const ImageDiff diff = DiffSurfaces(a.get(), b.get());
  EXPECT_TRUE(diff.compared);
  EXPECT_EQ(diff.differing, 3u);
  EXPECT_EQ(diff.beyondTolerance, 1u);
  EXPECT_EQ(diff.maxDelta, 20);
  EXPECT_FALSE(diff.Matches());

  // Surfaces of unequal size, 4 against 5 pixels wide, are not compared at all, and neither are
  // files that cannot be loaded.
  SurfacePtr wide(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888));
  EXPECT_FALSE(DiffSurfaces(a.get(), wide.get()).compared);
  EXPECT_FALSE(DiffPngFiles("/nonexistent/a.png", "/nonexistent/b.png").compared);
}

}  // namespace
}  // namespace engine::render_test

namespace engine::render_test {
namespace {

// Rounded panels are drawn from kept rasters of their corners and of their colour: drawing them
// again makes none, and two panels of one look at one place share them.
TEST_F(OffscreenRender, RoundedPanelsAreDrawnFromKeptRasters) {
  for (int i = 0; i < 6; ++i) {
    Image* panel = AddColorBox(4.0f + 15.0f * static_cast<float>(i % 3), 10.0f + 60.0f * static_cast<float>(i / 3), 12.0f,
                               40.0f, Color::FromHex(0x3b3470));
    panel->cornerRadius = 5.0f;
  }
  Image* twin = AddColorBox(4.0f, 10.0f, 12.0f, 40.0f, Color::FromHex(0x3b3470));
  twin->cornerRadius = 5.0f;
  const Png first = RenderToPng();
  const std::size_t kept = renderer->Panels().Count();
  EXPECT_LE(kept, 6u * 4u + 2u) << "at most four corners a panel, a strip of the colour and of the canvas";
  const Png again = RenderToPng();
  EXPECT_EQ(renderer->Panels().Count(), kept) << "a second frame makes no raster";
  ExpectColor(again, 10, 170, {0x3b, 0x34, 0x70}, 0);  // the middle of the first panel
  ExpectColor(again, 4, 150, {0, 0, 0}, 0);            // its rounded-off top-left corner
}

}  // namespace
}  // namespace engine::render_test

namespace engine::render_test {
namespace {

// Away from its holes a shade is a blended colour: the very pixels of a see-through rectangle of
// its colour (the dimming once was four such rectangles around its hole).
TEST_F(OffscreenRender, AShadeAwayFromItsHolesHasThePixelsOfABlendedRectangle) {
  const Color backdrop[] = {Color::FromHex(0x3a2f80), Color::FromHex(0xc8901a), Color::FromHex(0x9a98a6)};
  for (int band = 0; band < 3; ++band) AddColorBox(0.0f, 70.0f * static_cast<float>(band), 100.0f, 70.0f, backdrop[band]);
  const Color dim = Color::FromHex(0x0b0a1a, 0.66f);
  Node* shaded = AddBox(scene.Root(), 0.0f, 0.0f, 100.0f, 200.0f);
  Shade* shade = shaded->AddComponent<Shade>();
  shade->color = dim;
  shade->holes = {{{60.0f, 150.0f, 30.0f, 30.0f}, 8.0f}};
  const Png withShade = RenderToPng();
  shaded->SetActive(false);
  AddColorBox(0.0f, 0.0f, 100.0f, 200.0f, dim);
  const Png withRectangle = RenderToPng();
  ASSERT_TRUE(withShade.Loaded() && withRectangle.Loaded());
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (x >= 58 && x < 92 && y >= 18 && y < 52) continue;  // the hole and its smoothed edge
      const Rgb a = withShade.At(x, y);
      const Rgb b = withRectangle.At(x, y);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "pixel " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace engine::render_test
