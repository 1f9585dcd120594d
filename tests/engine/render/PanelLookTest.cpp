// The looks screens build panels and labels from: outlined rounded rectangles, tints, nine-sliced
// sprites, outlined and shadowed text, and clipping by a RectMask.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/OffscreenFixture.h"
#include "engine/scene/RectMask.h"
#include "engine/scene/Text.h"

namespace engine::render_test {
namespace {

// Counts pixels of an image band matching a test.
template <class Test>
int CountPixels(const Png& png, int x0, int x1, int y0, int y1, Test&& test) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) count += test(png.At(x, y)) ? 1 : 0;
  }
  return count;
}

TEST_F(OffscreenRender, OutlinedRoundedPanelRingsAFillThatDoesNotShowThrough) {
  // 80 x 80 at canvas (10, 10): image rows 110..190.
  Image* panel = AddColorBox(10, 10, 80, 80, Color::FromHex(0x00FF00).WithAlpha(0.5f));
  panel->cornerRadius = 20.0f;
  panel->outlineColor = Color::FromHex(0xFF0000);
  panel->outlineWidth = 6.0f;
  const Png png = RenderToPng();
  ExpectColor(png, 50, 150, {0, 128, 0}, 3);    // half-transparent fill over black
  ExpectColor(png, 13, 150, {255, 0, 0}, 3);    // the ring on the left edge: fill not below it
  ExpectColor(png, 50, 187, {255, 0, 0}, 3);    // the ring on the bottom edge
  ExpectColor(png, 20, 150, {0, 128, 0}, 3);    // just inside the ring
  ExpectColor(png, 11, 189, {0, 0, 0});         // the rounded-off corner
  ExpectColor(png, 5, 150, {0, 0, 0});          // outside
}

TEST_F(OffscreenRender, TintMultipliesTheDesignedColourAndMayBrightenIt) {
  Image* dimmed = AddColorBox(0, 0, 50, 100, Color(1.0f, 0.5f, 0.0f));
  dimmed->tint = {0.5f, 0.5f, 0.5f, 1.0f};
  Image* brightened = AddColorBox(50, 0, 50, 100, Color(0.5f, 0.8f, 0.2f));
  brightened->tint = {1.5f, 1.5f, 1.5f, 1.0f};
  const Png png = RenderToPng();
  ExpectColor(png, 25, 150, {128, 64, 0}, 2);
  ExpectColor(png, 75, 150, {191, 255, 77}, 2);  // 0.8 * 1.5 clamps at full
  EXPECT_EQ(dimmed->color, Color(1.0f, 0.5f, 0.0f)) << "the designed colour is kept";
}

class SlicedSprite : public OffscreenRender {
 protected:
  void SetUp() override {
    OffscreenRender::SetUp();
    // 30 x 30: a red frame 10 pixels wide round a green middle.
    SurfacePtr frame(SDL_CreateRGBSurfaceWithFormat(0, 30, 30, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(frame.get(), nullptr, SDL_MapRGBA(frame->format, 255, 0, 0, 255));
    const SDL_Rect middle{10, 10, 10, 10};
    SDL_FillRect(frame.get(), &middle, SDL_MapRGBA(frame->format, 0, 255, 0, 255));
    std::filesystem::create_directories(content.Path() / "art");
    ASSERT_EQ(IMG_SavePNG(frame.get(), (content.Path() / "art/frame.png").string().c_str()), 0);
  }
  Image* AddSliced(float width, float height, SliceBorder border) {
    Image* sliced = AddColorBox(0, 0, width, height, Color::White());
    sliced->SetSprite("art/frame.png");
    sliced->type = ImageType::Sliced;
    sliced->sliceBorder = border;
    return sliced;
  }
};

TEST_F(SlicedSprite, CornersKeepTheirSizeWhileTheMiddleStretches) {
  // 100 x 60 at the canvas origin: image rows 140..200.
  Image* sliced = AddSliced(100, 60, {10, 10, 10, 10});
  const Png png = RenderToPng();
  const Rgb red{255, 0, 0};
  const Rgb green{0, 255, 0};
  ExpectColor(png, 4, 170, red, 8);     // left border, 10 canvas pixels wide
  ExpectColor(png, 96, 170, red, 8);    // right border
  ExpectColor(png, 50, 144, red, 8);    // top border
  ExpectColor(png, 50, 196, red, 8);    // bottom border
  ExpectColor(png, 14, 170, green, 8);  // a stretched border would still be red here
  ExpectColor(png, 86, 170, green, 8);
  ExpectColor(png, 50, 154, green, 8);
  EXPECT_EQ(renderer->LastFrame().missingSprites, 0u);

  sliced->type = ImageType::Simple;
  const Png stretched = RenderToPng();
  ExpectColor(stretched, 14, 170, red, 8);
}

TEST_F(SlicedSprite, BordersShrinkTogetherInARectangleSmallerThanTwoOfThem) {
  // 20 x 20 with 10 + 30 border: the left and right shrink to 5 and 15.
  AddSliced(20, 20, {10, 10, 30, 10});
  const Png png = RenderToPng();
  ExpectColor(png, 2, 190, {255, 0, 0}, 8);
  ExpectColor(png, 30, 190, {0, 0, 0});  // nothing drawn outside the rectangle
}

TEST_F(OffscreenRender, TextOutlineRingsTheGlyphsInItsColour) {
  Text* text = AddBox(scene.Root(), 0, 60, 100, 80)->AddComponent<Text>("I", 60.0f);
  auto reddish = [](Rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; };
  auto whitish = [](Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; };
  const Png plain = RenderToPng();
  EXPECT_EQ(CountPixels(plain, 0, 100, 0, 200, reddish), 0);
  const int plainWhite = CountPixels(plain, 0, 100, 0, 200, whitish);

  text->outlineColor = Color::FromHex(0xFF0000);
  text->outlineWidth = 4.0f;
  const Png outlined = RenderToPng();
  EXPECT_GT(CountPixels(outlined, 0, 100, 0, 200, reddish), 100);
  EXPECT_NEAR(CountPixels(outlined, 0, 100, 0, 200, whitish), plainWhite, plainWhite / 10)
      << "the glyphs stay where and as large as they were";
  // The ring lies beside the glyph: left of the stem's first white column.
  for (int x = 0; x < 100; ++x) {
    if (whitish(outlined.At(x, 100))) {
      EXPECT_TRUE(reddish(outlined.At(x - 2, 100))) << "column " << x - 2;
      break;
    }
  }
}

TEST_F(OffscreenRender, TextShadowIsACopyMovedByItsOffset) {
  AddColorBox(0, 0, 100, 200, Color::FromHex(0x808080));
  Text* text = AddBox(scene.Root(), 0, 60, 100, 80)->AddComponent<Text>("I", 60.0f);
  auto dark = [](Rgb c) { return c.r < 40 && c.g < 40 && c.b < 40; };
  EXPECT_EQ(CountPixels(RenderToPng(), 0, 100, 0, 200, dark), 0);

  text->shadowColor = Color::Black();
  text->shadowOffset = {6.0f, -6.0f};  // right and down
  const Png shadowed = RenderToPng();
  EXPECT_GT(CountPixels(shadowed, 0, 100, 0, 200, dark), 60);
  // Right of the stem there is shadow, left of it none.
  EXPECT_GT(CountPixels(shadowed, 50, 100, 0, 200, dark), 0);
  EXPECT_EQ(CountPixels(shadowed, 0, 45, 0, 200, dark), 0);
}

// A text longer than its box shows inside the box only, whether it runs on in one line or wraps
// into more lines than the box holds; a text that fits is drawn whole, its outline included.
TEST_F(OffscreenRender, TextIsClippedToItsBox) {
  auto whitish = [](Rgb c) { return c.r > 100 && c.g > 100 && c.b > 100; };
  struct Case {
    const char* name;
    std::string text;
    bool wrap;
  };
  const Case cases[] = {
      {"one long line", std::string(60, 'W'), false},
      {"many wrapped lines", std::string(2000, 'W'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene fresh{loop.scheduler, kCanvas};
    // Box at canvas (20, 80), 60 x 40: image columns 20..80, rows 80..120.
    Node* box = AddBox(fresh.Root(), 20, 80, 60, 40);
    Text* text = box->AddComponent<Text>(c.text, 20.0f);
    text->wrap = c.wrap;
    renderer->Render(fresh);
    const std::string path = (output.Path() / "clipped.png").string();
    ASSERT_TRUE(renderer->SavePng(path));
    const Png png(path);
    EXPECT_GT(CountPixels(png, 20, 80, 80, 120, whitish), 200) << "the box is full of text";
    EXPECT_EQ(CountPixels(png, 0, 20, 0, 200, whitish), 0) << "left of the box";
    EXPECT_EQ(CountPixels(png, 80, 100, 0, 200, whitish), 0) << "right of the box";
    EXPECT_EQ(CountPixels(png, 20, 80, 0, 80, whitish), 0) << "above the box";
    EXPECT_EQ(CountPixels(png, 20, 80, 120, 200, whitish), 0) << "below the box";
  }

  // An outline around a text that fits is not cut: it may reach past the box by its width.
  Text* fits = AddBox(scene.Root(), 40, 80, 20, 40)->AddComponent<Text>("I", 30.0f);
  fits->outlineColor = Color::FromHex(0xFF0000);
  fits->outlineWidth = 4.0f;
  const Png outlined = RenderToPng();
  auto reddish = [](Rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; };
  EXPECT_GT(CountPixels(outlined, 0, 100, 0, 200, reddish), 50);
}

// Wrapped text with more lines than its box holds shows whole lines only: no sliver of the first
// line that does not fit is left at the bottom of the box.
TEST_F(OffscreenRender, WrappedTextShowsTheLinesThatFitWhole) {
  auto whitish = [](Rgb c) { return c.r > 100 && c.g > 100 && c.b > 100; };
  const TextCache::LineMetrics lines = renderer->Texts().Lines(20, false);
  ASSERT_GT(lines.skip, 0);
  // Room for one line and most of the next: image rows from 40 down.
  const int boxHeight = lines.height + lines.skip * 3 / 4;
  Text* text = AddBox(scene.Root(), 0, 160 - boxHeight, 100, boxHeight)->AddComponent<Text>(std::string(200, 'H'), 20.0f);
  text->wrap = true;
  text->verticalAlign = VerticalAlign::Top;
  const Png png = RenderToPng();
  EXPECT_GT(CountPixels(png, 0, 100, 40, 40 + lines.height, whitish), 100) << "the first line";
  EXPECT_EQ(CountPixels(png, 0, 100, 40 + lines.height, 200, whitish), 0) << "nothing of the second";
}

TEST_F(OffscreenRender, RectMaskClipsItsSubtreeAndMasksNest) {
  // Mask at canvas (20, 20) 60 x 60: image columns 20..80, rows 120..180.
  Node* mask = AddBox(scene.Root(), 20, 20, 60, 60);
  mask->AddComponent<RectMask>();
  AddBox(mask, -20, -20, 100, 200)->AddComponent<Image>()->color = Color::FromHex(0x00FF00);
  // A second mask from canvas (50, 50), reaching beyond the first.
  Node* inner = AddBox(mask, 30, 30, 100, 100);
  inner->AddComponent<RectMask>();
  AddBox(inner, -50, -50, 100, 200)->AddComponent<Image>()->color = Color::FromHex(0xFF0000);
  AddColorBox(0, 0, 10, 10, Color::FromHex(0x0000FF));  // after the masks: unclipped again

  const Png png = RenderToPng();
  ExpectColor(png, 30, 170, {0, 255, 0});
  ExpectColor(png, 70, 130, {255, 0, 0});   // inside both
  ExpectColor(png, 90, 130, {0, 0, 0});     // inside the inner mask only
  ExpectColor(png, 10, 150, {0, 0, 0});     // left of the outer mask
  ExpectColor(png, 50, 100, {0, 0, 0});     // above it
  ExpectColor(png, 5, 195, {0, 0, 255});

  mask->GetComponent<RectMask>()->SetEnabled(false);
  const Png unmasked = RenderToPng();
  ExpectColor(unmasked, 10, 150, {0, 255, 0});
}

TEST_F(OffscreenRender, AMaskClippedAwaySkipsItsSubtree) {
  Node* outer = AddBox(scene.Root(), 0, 0, 40, 40);
  outer->AddComponent<RectMask>();
  Node* inner = AddBox(outer, 60, 60, 20, 20);  // outside the outer mask
  inner->AddComponent<RectMask>();
  AddBox(inner, 60, 60, 20, 20)->AddComponent<Image>();
  renderer->Render(scene);
  EXPECT_EQ(renderer->LastFrame().images, 0u);
}

}  // namespace
}  // namespace engine::render_test
