// Drawing only what changed: the draw signature and its damage, a partial offscreen draw against a
// whole one, and the window's frame on SDL's dummy video driver (what lands on the window surface,
// and how often it is drawn).
#include "engine/render/WindowFrame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "OffscreenFixture.h"
#include "engine/render/DrawSignature.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Shade.h"
#include "engine/scene/Text.h"

namespace engine::render_test {
namespace {

// Every pixel of an offscreen picture, as ARGB8888.
SurfacePtr PixelsOf(SdlRenderer& renderer, int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value;
  // after a failed copy the surface is still returned.
  EXPECT_TRUE(renderer.CopyTo(surface.get(), {0, 0, width, height}));
  return surface;
}

// Compares row by row because the pitch may be larger than width * 4, and padding bytes at a row's
// end must not count. Both surfaces need four bytes a pixel; alpha is compared too.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h) return false;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a->w) * 4) != 0) return false;
  }
  return true;
}

// A small scene for comparing partial draws with whole ones: a background, a rounded mover, a
// half-transparent box overlapping it and a label. The overlap matters because redrawing the
// mover's area must also blend the box over it again, on a restored background.
class DrawnInPart : public OffscreenRender {
 protected:
  void SetUp() override {
    OffscreenRender::SetUp();
    AddColorBox(0, 0, 100, 200, Color::FromHex(0x202040));
    mover = AddColorBox(10, 10, 20, 20, Color::FromHex(0xffcc00));
    mover->cornerRadius = 6.0f;
    AddColorBox(20, 15, 30, 30, Color::FromHex(0x3366ff).WithAlpha(0.5f));  // over the mover
    label = AddBox(scene.Root(), 10, 150, 40, 30)->AddComponent<Text>("Hi", 24.0f);
  }

  // Draws the scene whole on a second renderer and compares it with `renderer`'s picture.
  void ExpectSameAsWholeDraw() {
    // A fresh renderer has no earlier picture, so anything stale that a partial draw left behind
    // in `renderer` shows up as a difference.
    auto whole = SdlRenderer::CreateOffscreen({}, 100, 200);
    ASSERT_NE(whole, nullptr);
    whole->Render(scene);
    EXPECT_TRUE(SamePixels(PixelsOf(*renderer, 100, 200).get(), PixelsOf(*whole, 100, 200).get()));
  }

  DrawSignature signature;
  Image* mover = nullptr;
  Text* label = nullptr;
};

TEST_F(DrawnInPart, AnUnchangedSceneHasTheSameSignature) {
  // With nothing to compare against, the first Update reports a change, and the empty damage
  // stands for the whole picture. Invalidate brings that state back even though the scene is the
  // same.
  EXPECT_TRUE(signature.Update(scene));
  EXPECT_FALSE(signature.Damage().has_value()) << "the first picture is drawn whole";
  EXPECT_FALSE(signature.Update(scene));
  signature.Invalidate();
  EXPECT_TRUE(signature.Update(scene));
  EXPECT_FALSE(signature.Damage().has_value());
}

TEST_F(DrawnInPart, EachDrawnPropertyChangesTheSignature) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases run in this order on one scene and their changes add up: "enabled" needs "disabled"
  // before it, "shown" needs "hidden", and "shade hole" needs the component that "shade" adds.
  const Case cases[] = {
      {"move", [this] { mover->Transform().anchoredPosition.x += 1.0f; }},
      {"colour", [this] { mover->color.r *= 0.5f; }},
      {"tint", [this] { mover->tint = Color::FromHex(0x808080); }},
      {"fill", [this] { mover->fillAmount = 0.5f; }},
      {"sprite", [this] { mover->sprite = "art/x.svg"; }},
      {"corner", [this] { mover->cornerRadius = 2.0f; }},
      {"disabled", [this] { mover->SetEnabled(false); }},
      {"enabled", [this] { mover->SetEnabled(true); }},
      {"hidden", [this] { mover->GetNode()->SetActive(false); }},
      {"shown", [this] { mover->GetNode()->SetActive(true); }},
      {"scale", [this] { mover->Transform().localScale = {1.1f, 1.1f}; }},
      {"turn", [this] { mover->Transform().localRotation = 5.0f; }},
      {"text", [this] { label->text = "Ho"; }},
      {"text colour", [this] { label->color.a = 0.5f; }},
      {"text shadow", [this] { label->shadowOffset = {0.0f, -2.0f}; }},
      {"group fade", [this] { mover->GetNode()->AddComponent<CanvasGroup>()->alpha = 0.5f; }},
      {"order", [this] { mover->GetNode()->SetAsLastSibling(); }},
      {"shade", [this] { label->GetNode()->AddComponent<Shade>()->color = Color::Black().WithAlpha(0.5f); }},
      {"shade hole", [this] { label->GetNode()->GetComponent<Shade>()->holes.push_back({{0, 0, 5, 5}, 2.0f}); }},
      {"tween peak", [this] { mover->Transform().tweenPeak.scale = {1.5f, 1.5f}; }},
  };
  // Takes the baseline, so that the first case's change is the only difference the next Update
  // sees.
  signature.Update(scene);
  for (const Case& c : cases) {
    c.change();
    EXPECT_TRUE(signature.Update(scene)) << c.what;
    // Update also remembers what it saw, so a second call without a change must report none.
    EXPECT_FALSE(signature.Update(scene)) << c.what << ", then nothing";
  }
}

TEST_F(DrawnInPart, AMoveDamagesWhereTheNodeWasAndIs) {
  signature.Update(scene);
  mover->Transform().anchoredPosition = {40.0f, 60.0f};
  ASSERT_TRUE(signature.Update(scene));
  ASSERT_TRUE(signature.Damage().has_value());
  const Rect damage = *signature.Damage();
  // The damage has to cover both places of the 20 x 20 mover: from its old corner at (10, 10) to
  // its new far corner at (40 + 20, 60 + 20) = (60, 80). The label starts at y = 150.
  EXPECT_LE(damage.x, 10.0f);
  EXPECT_LE(damage.y, 10.0f);
  EXPECT_GE(damage.x + damage.width, 60.0f);
  EXPECT_GE(damage.y + damage.height, 80.0f);
  EXPECT_LT(damage.y + damage.height, 150.0f) << "the label above was left alone";
}

TEST_F(DrawnInPart, ATweenPeakDamagesTheWholePicture) {
  signature.Update(scene);
  mover->Transform().tweenPeak.sizeDelta = {40.0f, 40.0f};  // the rasters below it may change
  ASSERT_TRUE(signature.Update(scene));
  EXPECT_FALSE(signature.Damage().has_value());
}

TEST_F(DrawnInPart, ANewNodeDamagesTheWholePicture) {
  signature.Update(scene);
  // The box is only 5 x 5, so it is the added node, not the size of the area, that leads to a
  // whole draw.
  AddColorBox(70, 70, 5, 5, Color::White());
  ASSERT_TRUE(signature.Update(scene));
  EXPECT_FALSE(signature.Damage().has_value());
}

TEST_F(DrawnInPart, DrawingTheDamageGivesTheWholePicture) {
  // The partial draws below build on this picture, so it must show the same scene state that the
  // signature takes as its baseline.
  renderer->Render(scene);
  signature.Update(scene);
  // The fractional step puts the mover's edges between pixels; the later ones move it far away and
  // then back to the left. Each step is drawn over the last partial result, so a mistake in one
  // would carry into the next comparison.
  const Vec2 steps[] = {{3.5f, 1.25f}, {30.0f, 40.0f}, {-20.0f, 0.0f}};
  for (const Vec2 step : steps) {
    mover->Transform().anchoredPosition += step;
    label->text += "!";
    ASSERT_TRUE(signature.Update(scene));
    ASSERT_TRUE(signature.Damage().has_value());
    renderer->Render(scene, signature.Damage());
    EXPECT_LT(renderer->LastDrawn().w * renderer->LastDrawn().h, 100 * 200) << "drawn in part";
    ExpectSameAsWholeDraw();
  }
}

class WindowFrameOnDummyVideo : public DrawnInPart {
 protected:
  void SetUp() override {
    DrawnInPart::SetUp();
    // A real display sends exposures of its own, which redraw the window in full.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowSettings settings;
    settings.width = 100;
    settings.height = 200;
    settings.canvasSize = kCanvas;
    // SDL does not allow a window's surface to be used together with a renderer on the same
    // window, and the test below reads that surface.
    settings.withRenderer = false;
    window = SdlWindow::Create(settings);
    // The skip leaves `frame` null; the test body does not run then, but TearDown still does.
    if (!window) GTEST_SKIP() << "no video driver for a window here";
    frame = std::make_unique<WindowFrame>(*window, loop.scheduler, scene, SdlRendererSettings{});
  }
  // The frame was built on `*window`, so it is destroyed before the window. Resetting is harmless
  // when SetUp skipped and the pointers are null.
  void TearDown() override {
    frame.reset();
    window.reset();
  }

  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<WindowFrame> frame;
};

TEST_F(WindowFrameOnDummyVideo, DrawsOnceThenOnlyWhatChanges) {
  ASSERT_TRUE(frame->Run(false));
  EXPECT_EQ(frame->Counts().draws, 1);
  EXPECT_EQ(frame->Counts().fullDraws, 1);
  // Five more runs make 6 frames in the counts while draws stays at 1: a frame is counted even
  // when nothing is drawn.
  for (int still = 0; still < 5; ++still) ASSERT_TRUE(frame->Run(true));
  EXPECT_EQ(frame->Counts().frames, 6);
  EXPECT_EQ(frame->Counts().draws, 1) << "a still scene is not drawn again";

  mover->Transform().anchoredPosition.x += 7.0f;
  ASSERT_TRUE(frame->Run(false));
  EXPECT_EQ(frame->Counts().draws, 2);
  EXPECT_EQ(frame->Counts().fullDraws, 1) << "a small move is drawn in part";

  // SDL owns the window's surface, so it stays a raw pointer; its pixel format depends on the
  // platform, hence the converted copy, which SurfacePtr frees.
  SDL_Surface* shown = SDL_GetWindowSurface(window->Handle());
  ASSERT_NE(shown, nullptr);
  SurfacePtr argb(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0));
  auto whole = SdlRenderer::CreateOffscreen({}, 100, 200);
  ASSERT_NE(whole, nullptr);
  whole->Render(scene);
  SurfacePtr expected = PixelsOf(*whole, 100, 200);
  // The window's surface may carry no alpha: compare the colour channels.
  bool same = argb->w == expected->w && argb->h == expected->h;
  // Having `same` in both loop conditions stops at the first mismatch and keeps surfaces of
  // different sizes from being indexed at all.
  for (int y = 0; same && y < argb->h; ++y) {
    for (int x = 0; same && x < argb->w; ++x) {
      // The pitch is in bytes, so dividing by 4 gives the pixels in a row; the mask drops the top
      // byte, which is alpha in ARGB8888.
      const Uint32 a = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x] & 0xFFFFFF;
      const Uint32 b = static_cast<const Uint32*>(expected->pixels)[y * expected->pitch / 4 + x] & 0xFFFFFF;
      same = a == b;
    }
  }
  EXPECT_TRUE(same) << "the window shows the screenshot's pixels";
}

TEST_F(WindowFrameOnDummyVideo, DrawsEveryFrameWhenAskedTo) {
  frame->SetDrawEveryFrame(true);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(frame->Run(false));
  EXPECT_EQ(frame->Counts().draws, 3);
  // Nothing changes between the runs, yet each one draws, and draws whole rather than by damage.
  EXPECT_EQ(frame->Counts().fullDraws, 3);
}

}  // namespace
}  // namespace engine::render_test
