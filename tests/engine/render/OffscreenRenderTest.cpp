// Renders small scenes offscreen, writes them as PNG, reads the PNG back and checks pixels.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/render/OffscreenFixture.h"

namespace engine::render_test {
namespace {

// Image rows run down while canvas y runs up, so row = 199 - y. The third box spans canvas y 150
// to 190, which is rows 10 to 49: the sample at (75, 30) falls inside it, and (95, 30) lies just
// past its right edge at x = 90.
TEST_F(OffscreenRender, ColourRectanglesLandWhereTheLayoutPutsThem) {
  AddColorBox(0, 0, 100, 200, Color::FromHex(0x14122B));
  AddColorBox(0, 0, 50, 100, Color::FromHex(0xFF0000));           // bottom-left quarter
  AddColorBox(60, 150, 30, 40, Color::FromHex(0xF5C242));         // near the top-right
  const Png png = RenderToPng();
  ASSERT_TRUE(png.Loaded());
  EXPECT_EQ(png.Width(), 100);
  EXPECT_EQ(png.Height(), 200);
  ExpectColor(png, 25, 150, {255, 0, 0});   // canvas (25, 49)
  ExpectColor(png, 25, 50, {0x14, 0x12, 0x2B});
  ExpectColor(png, 75, 150, {0x14, 0x12, 0x2B});
  ExpectColor(png, 75, 30, {0xF5, 0xC2, 0x42});  // canvas (75, 169)
  ExpectColor(png, 95, 30, {0x14, 0x12, 0x2B});
  EXPECT_EQ(renderer->LastFrame().images, 3u);
}

TEST_F(OffscreenRender, LaterSiblingsAndChildrenDrawOnTop) {
  // Drawing goes parent, then its children, then the next sibling. At x = 40 all three boxes
  // overlap and the last sibling's red wins; at x = 10 the child covers its parent, and (90, 110)
  // is reached by the parent alone.
  Image* back = AddColorBox(0, 0, 100, 100, Color::FromHex(0x0000FF));
  Image* child = AddBox(back->GetNode(), 0, 0, 50, 50)->AddComponent<Image>();
  child->color = Color::FromHex(0x00FF00);
  AddColorBox(25, 0, 50, 50, Color::FromHex(0xFF0000));  // over the child's right half
  const Png png = RenderToPng();
  ExpectColor(png, 10, 190, {0, 255, 0});
  ExpectColor(png, 40, 190, {255, 0, 0});
  ExpectColor(png, 90, 110, {0, 0, 255});
}

TEST_F(OffscreenRender, CanvasGroupAlphaMultipliesAndInactiveNodesHide) {
  Node* group = AddBox(scene.Root(), 0, 0, 100, 200);
  // Over the black canvas, white at alpha 0.5 gives 255 * 0.5, about 128, and the faded box gives
  // 255 * 0.5 * 0.5, about 64. The tolerance of 2 leaves room for rounding in the blend. The small
  // box that ignores its parent's group is added last, so its full white lies over the half-bright
  // one.
  group->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* white = AddBox(group, 0, 0, 50, 200)->AddComponent<Image>();
  white->color = Color::White();
  Image* faded = AddBox(group, 50, 100, 50, 100)->AddComponent<Image>();
  faded->color = Color::White().WithAlpha(0.5f);
  Node* hidden = AddBox(group, 50, 0, 50, 100);
  hidden->AddComponent<Image>()->color = Color::White();
  hidden->SetActive(false);
  Node* ignoring = AddBox(group, 0, 0, 20, 20);
  ignoring->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  ignoring->AddComponent<Image>()->color = Color::White();

  const Png png = RenderToPng();
  ExpectColor(png, 25, 50, {128, 128, 128}, 2);   // white at 0.5
  ExpectColor(png, 75, 50, {64, 64, 64}, 2);      // 0.5 colour alpha * 0.5 group
  ExpectColor(png, 75, 150, {0, 0, 0});           // inactive: nothing
  ExpectColor(png, 10, 190, {255, 255, 255});     // its own group ignores the parent's
}

TEST_F(OffscreenRender, FillAmountDrawsTheLeftPart) {
  Image* bar = AddColorBox(0, 0, 100, 50, Color::FromHex(0x00FF00));
  // A fill of 0.3 on a 100 wide bar ends at x = 30, so the samples at 28 and 35 sit close on
  // either side of the edge.
  bar->SetFillAmount(0.3f);
  const Png png = RenderToPng();
  ExpectColor(png, 10, 180, {0, 255, 0});
  ExpectColor(png, 28, 180, {0, 255, 0});
  ExpectColor(png, 35, 180, {0, 0, 0});
  ExpectColor(png, 90, 180, {0, 0, 0});
}

TEST_F(OffscreenRender, RotationTurnsTheRectangleAboutItsPivot) {
  // A 80 x 10 bar centred on the canvas, turned a quarter: it becomes 10 wide and 80 tall.
  Node* node = scene.Root()->AddChild("Bar");
  // The pivot is left at its default here, unlike the boxes from AddBox. Unturned, the bar would
  // cover x 10 to 90 and only about ten rows around the middle, so (20, 100) would be white and
  // (50, 65) black; the turn swaps them.
  node->Transform().anchorMin = node->Transform().anchorMax = {0.5f, 0.5f};
  node->Transform().sizeDelta = {80.0f, 10.0f};
  node->Transform().localRotation = 90.0f;
  node->AddComponent<Image>()->color = Color::FromHex(0xFFFFFF);
  const Png png = RenderToPng();
  ExpectColor(png, 50, 65, {255, 255, 255});
  ExpectColor(png, 50, 135, {255, 255, 255});
  ExpectColor(png, 20, 100, {0, 0, 0});
  ExpectColor(png, 80, 100, {0, 0, 0});
}

TEST_F(OffscreenRender, PngAndSvgSpritesAreDrawnTinted) {
  {
    SurfacePtr green(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(green.get(), nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    // Saving a PNG does not create its folder, so the folder has to exist first.
    std::filesystem::create_directories(content.Path() / "art");
    ASSERT_EQ(IMG_SavePNG(green.get(), (content.Path() / "art/green.png").string().c_str()), 0);
  }
  WriteFile("art/square.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
            "<rect width='10' height='10' fill='#ffffff'/></svg>");
  // The tint multiplies the sprite's colours: white leaves the green PNG as it is, while the white
  // SVG takes on exactly the tint colour.
  AddColorBox(0, 0, 50, 100, Color::White())->SetSprite("art/green.png");
  Image* tinted = AddColorBox(50, 100, 50, 100, Color::FromHex(0xF5C242));
  tinted->SetSprite("art/square.svg");
  const Png png = RenderToPng();
  ExpectColor(png, 25, 150, {0, 255, 0});
  ExpectColor(png, 75, 50, {0xF5, 0xC2, 0x42});
  ExpectColor(png, 75, 150, {0, 0, 0});
  EXPECT_EQ(renderer->LastFrame().missingSprites, 0u);
}

TEST_F(OffscreenRender, SvgIsRasterisedPerDrawnSize) {
  WriteFile("art/dot.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
            "<circle cx='5' cy='5' r='5' fill='#fff'/></svg>");
  Image* image = AddColorBox(0, 0, 20, 20, Color::White());
  image->SetSprite("art/dot.svg");
  renderer->Render(scene);
  renderer->Render(scene);
  EXPECT_EQ(renderer->Sprites().TextureCount(), 1u) << "the same size reuses the texture";
  // The raster for the old size stays cached beside the new one, which is why the count goes from
  // one to two.
  image->Transform().sizeDelta = {90.0f, 90.0f};
  renderer->Render(scene);
  EXPECT_EQ(renderer->Sprites().TextureCount(), 2u);
  // The raster is rounded up to a size step, never down, so it has at least the pixels asked for
  // and exceeds them by less than one step.
  const SpriteTexture big = renderer->Sprites().Get("art/dot.svg", 90, 90);
  EXPECT_GE(big.width, 90);
  EXPECT_LT(big.width, 90 + SpriteCache::kSizeStep);
}

// A sprite path is read inside the content folder only: a file reached by an absolute path or by
// climbing out of the folder is not drawn, though it is there and is an image.
TEST_F(OffscreenRender, SpritesOutsideTheContentFolderAreNotRead) {
  SurfacePtr green(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(green.get(), nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
  const std::filesystem::path outside = output.Path() / "outside.png";
  ASSERT_EQ(IMG_SavePNG(green.get(), outside.string().c_str()), 0);
  // Builds "../<output folder>/outside.png", which leads from the content folder to the real image
  // only if both folders share a parent. The check below guards that; otherwise the path could be
  // turned down merely because nothing is there.
  const std::string climbing =
      (std::filesystem::path("..") / outside.parent_path().filename() / outside.filename()).string();
  ASSERT_EQ(content.Path().parent_path(), output.Path().parent_path()) << "both temporary folders side by side";

  ScopedLogCapture log;
  AddColorBox(0, 0, 50, 100, Color::White())->SetSprite(outside.string());
  AddColorBox(50, 0, 50, 100, Color::White())->SetSprite(climbing);
  const Png png = RenderToPng();
  EXPECT_EQ(renderer->LastFrame().missingSprites, 2u);
  // Any green below 255 will do, since a missing sprite still leaves a placeholder in its box.
  EXPECT_NE(png.At(25, 150).g, 255);
  EXPECT_NE(png.At(75, 150).g, 255);
  EXPECT_EQ(log->Count(LogLevel::Warning, "not a path inside the content folder"), 2);
}

TEST_F(OffscreenRender, MissingSpriteWarnsOncePerPathAndDrawsAQuietPlaceholder) {
  ScopedLogCapture log;
  WriteFile("art/broken.svg", "this is not an image");
  AddColorBox(0, 0, 50, 100, Color::White())->SetSprite("art/none.svg");
  AddColorBox(50, 0, 50, 100, Color::White())->SetSprite("art/none.svg");
  AddColorBox(0, 100, 50, 100, Color::White())->SetSprite("art/broken.svg");
  // This extra frame makes the once-per-path rule visible: with the one in RenderToPng,
  // art/none.svg is asked for four times and art/broken.svg twice, yet each warns once. The
  // missing count, by contrast, covers the last frame only and counts boxes, not paths, hence 3.
  renderer->Render(scene);
  const Png png = RenderToPng();

  EXPECT_EQ(log->Count(LogLevel::Warning, "[Renderer] Missing sprite: art/none.svg"), 1);
  EXPECT_EQ(log->Count(LogLevel::Warning, "[Renderer] Missing sprite: art/broken.svg"), 1);
  EXPECT_EQ(log->Count(LogLevel::Warning), 2);
  EXPECT_EQ(renderer->LastFrame().missingSprites, 3u);
  const Rgb placeholder = png.At(25, 150);
  EXPECT_GT(placeholder.r, 0) << "something marks the spot";
  EXPECT_LE(std::abs(placeholder.r - placeholder.g), 4) << "grey, not a loud colour";
  EXPECT_LE(std::abs(placeholder.b - placeholder.g), 12);
}

// The two flags say whether bright pixels are expected in the outer 30 columns on each side.
// Centred text expects neither, as the narrow "ii" stays within the middle 40.
struct AlignCase {
  const char* name;
  HorizontalAlign align;
  bool inkLeft;
  bool inkRight;
};

class OffscreenText : public OffscreenRender, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(OffscreenText, TextIsDrawnInsideItsRectangleWithItsAlignment) {
  Node* node = AddBox(scene.Root(), 0, 80, 100, 40);
  Text* text = node->AddComponent<Text>("ii", 24.0f);
  text->horizontalAlign = GetParam().align;
  const Png png = RenderToPng();
  EXPECT_EQ(renderer->LastFrame().texts, 1u);
  // Canvas y 80..120 is image rows 80..120.
  EXPECT_EQ(png.MaxBrightness(0, 30, 80, 120) > 128, GetParam().inkLeft);
  EXPECT_EQ(png.MaxBrightness(70, 100, 80, 120) > 128, GetParam().inkRight);
  // The bands stop five rows short of the rectangle on both sides, so slight smoothing at its edge
  // does not fail the test.
  EXPECT_LT(png.MaxBrightness(0, 100, 0, 75), 16) << "nothing above the rectangle";
  EXPECT_LT(png.MaxBrightness(0, 100, 125, 200), 16) << "nothing below the rectangle";
}

// The last argument makes each case's name part of the test name, so names must be unique and use
// only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Alignments, OffscreenText,
                         ::testing::Values(AlignCase{"Left", HorizontalAlign::Left, true, false},
                                           AlignCase{"Center", HorizontalAlign::Center, false, false},
                                           AlignCase{"Right", HorizontalAlign::Right, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count goes 1 for the first text, still 1 after the alpha change, 2 for the new colour and 3
// for the new string. Textures of earlier looks stay cached, so the total records every one made.
TEST_F(OffscreenRender, TextIsCachedPerContentAndColourButNotAlpha) {
  Text* text = AddBox(scene.Root(), 0, 0, 100, 50)->AddComponent<Text>("Hello", 20.0f);
  renderer->Render(scene);
  text->SetAlpha(0.3f);
  renderer->Render(scene);
  EXPECT_EQ(renderer->Texts().TextureCount(), 1u);
  text->color = Color::FromHex(0xF5C242);
  renderer->Render(scene);
  text->SetText("Hello, wörld ✦");
  renderer->Render(scene);
  EXPECT_EQ(renderer->Texts().TextureCount(), 3u);
}

TEST_F(OffscreenRender, ParticlesAreDrawnAtTheirPositions) {
  // The node has no size, so the particles centre on canvas (25, 50), which is row 149. With no
  // speed, equal start and end sizes and no fading, they look the same at any age, and 10 wide
  // squares reach x = 30, well short of the black sample at 45.
  Node* node = AddBox(scene.Root(), 25, 50, 0, 0);
  auto* emitter = node->AddComponent<ParticleEmitter>();
  emitter->SetSeed(7);
  emitter->speed = {0.0f, 0.0f};
  emitter->startSize = emitter->endSize = 10.0f;
  emitter->color = Color::FromHex(0xF5C242);
  emitter->fadeOut = false;
  emitter->Emit(3);
  const Png png = RenderToPng();
  EXPECT_EQ(renderer->LastFrame().particles, 3u);
  ExpectColor(png, 25, 149, {0xF5, 0xC2, 0x42}, 4);
  ExpectColor(png, 45, 149, {0, 0, 0});
}

// Uses no fixture because no renderer should come into being. Zero, negative and oversized
// dimensions each return null and log one error, so callers must check the pointer, as the
// fixture's SetUp does.
TEST(OffscreenRenderSetup, RefusesSizesOutOfRange) {
  ScopedLogCapture log;
  EXPECT_EQ(SdlRenderer::CreateOffscreen({}, 0, 100), nullptr);
  EXPECT_EQ(SdlRenderer::CreateOffscreen({}, 100, -1), nullptr);
  EXPECT_EQ(SdlRenderer::CreateOffscreen({}, 100000, 100), nullptr);
  EXPECT_EQ(log->Count(LogLevel::Error, "[Renderer] Offscreen size out of range"), 3);
}

}  // namespace
}  // namespace engine::render_test
