// A sprite whose size is tweened is rasterised once, at the largest size the tween brings it to,
// and that raster is scaled to every step; it is never rasterised again at each new size.
#include <gtest/gtest.h>

#include "engine/render/OffscreenFixture.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Factories.h"
#include "engine/tween/TweenManager.h"

namespace engine::render_test {
namespace {

class TweenedSizeRasters : public OffscreenRender {
 protected:
  void SetUp() override {
    OffscreenRender::SetUp();
    TweenManager::SetCurrent(&tweens);
    WriteFile("art/dot.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
              "<circle cx='5' cy='5' r='5' fill='#fff'/></svg>");
  }
  void TearDown() override {
    if (TweenManager::Current() == &tweens) TweenManager::SetCurrent(nullptr);
  }

  Image* AddDot(Node* parent, float size) {
    Node* node = AddBox(parent, 10.0f, 10.0f, size, size);
    return node->AddComponent<Image>("art/dot.svg");
  }
  // Draws every frame of `millis`; the most rasters the cache held at once.
  std::size_t DrawFrames(int millis) {
    std::size_t most = 0;
    for (int elapsed = 0; elapsed < millis; elapsed += 16) {
      loop.Advance(16);
      renderer->Render(scene);
      most = std::max(most, renderer->Sprites().TextureCount());
    }
    return most;
  }

  TweenManager tweens{loop.scheduler};
};

TEST_F(TweenedSizeRasters, AGrowingScaleIsRasterisedOnceAtItsEndSize) {
  Image* dot = AddDot(scene.Root(), 80.0f);
  dot->Transform().localScale = {0.0f, 0.0f};
  tween::Scale(dot->GetNode(), 1.0f, 0.5);
  EXPECT_EQ(DrawFrames(600), 1u);
  EXPECT_EQ(dot->Transform().tweenPeak.scaleTween, nullptr) << "the peak is withdrawn when the tween ends";
  // At rest it is drawn from that raster, which was made at its own size.
  EXPECT_EQ(DrawFrames(100), 1u);
}

TEST_F(TweenedSizeRasters, AnOvershootingEaseRastersAtItsPeak) {
  Image* dot = AddDot(scene.Root(), 80.0f);
  dot->Transform().localScale = {0.2f, 0.2f};
  tween::Scale(dot->GetNode(), 1.0f, 0.5)->SetEase(Ease::OutBack);
  loop.Advance(16);
  EXPECT_GT(dot->Transform().tweenPeak.scale.x, 1.05f) << "OutBack passes its end value";
  EXPECT_EQ(DrawFrames(600), 2u) << "the peak's raster during the tween, the end size's at rest";
}

TEST_F(TweenedSizeRasters, AShrinkingParentDrawsItsStretchedChildFromTheFirstRaster) {
  Node* frame = AddBox(scene.Root(), 10.0f, 10.0f, 80.0f, 80.0f);
  Node* glow = frame->AddChild("Glow");
  glow->Transform().Stretch();
  glow->Transform().sizeDelta = {16.0f, 16.0f};  // larger than its parent by a fixed border
  glow->AddComponent<Image>("art/dot.svg");
  tween::Size(frame, {20.0f, 20.0f}, 0.5);
  loop.Advance(16);
  renderer->Render(scene);
  const std::size_t first = renderer->Sprites().TextureCount();
  EXPECT_NEAR(glow->Transform().TweenGrowth().x * glow->Transform().Size().x, 96.0f, 0.5f)
      << "the child's peak is its parent's peak plus its own border";
  EXPECT_EQ(DrawFrames(450), first) << "no raster while the size shrinks";
}

TEST_F(TweenedSizeRasters, AKilledTweenWithdrawsItsPeak) {
  Image* dot = AddDot(scene.Root(), 80.0f);
  auto grow = tween::Scale(dot->GetNode(), 2.0f, 1.0);
  loop.Advance(100);
  EXPECT_NE(dot->Transform().tweenPeak.scaleTween, nullptr);
  grow->Kill();
  loop.Advance(32);
  EXPECT_EQ(dot->Transform().tweenPeak.scaleTween, nullptr);
  EXPECT_FLOAT_EQ(dot->Transform().TweenGrowth().x, 1.0f);
}

}  // namespace
}  // namespace engine::render_test
