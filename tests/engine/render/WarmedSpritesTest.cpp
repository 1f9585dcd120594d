// Sprites warmed ahead: a subtree the scene asks for is rasterised on the worker at the sizes it
// is drawn at, so that its first draw makes no raster, and draws the pixels it would have drawn
// without the warming; an SVG's own size is read from its root element where it says it plainly.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/OffscreenFixture.h"
#include "engine/render/SpriteRaster.h"

namespace engine::render_test {
namespace {

constexpr const char* kDot =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
    "<circle cx='5' cy='5' r='5' fill='#f80'/></svg>";
constexpr const char* kBar =
    "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
    "<rect width='20' height='10' fill='#08f'/></svg>";

class WarmedSprites : public OffscreenRender {
 protected:
  void SetUp() override {
    OffscreenRender::SetUp();
    WriteFile("art/dot.svg", kDot);
    WriteFile("art/bar.svg", kBar);
    // A hidden panel: a dot, a hidden dot inside a hidden child, a disabled dot, then a bar.
    panel = AddBox(scene.Root(), 0.0f, 0.0f, 100.0f, 200.0f);
    AddBox(panel, 5.0f, 5.0f, 37.0f, 37.0f)->AddComponent<Image>("art/dot.svg");
    hidden = AddBox(panel, 0.0f, 0.0f, 100.0f, 200.0f);
    AddBox(hidden, 20.0f, 50.0f, 70.0f, 70.0f)->AddComponent<Image>("art/dot.svg");
    hidden->SetActive(false);
    AddBox(panel, 5.0f, 100.0f, 90.0f, 90.0f)->AddComponent<Image>("art/dot.svg")->SetEnabled(false);
    AddBox(panel, 10.0f, 150.0f, 70.0f, 30.0f)->AddComponent<Image>("art/bar.svg");
    panel->SetActive(false);
  }

  // Draws frames until the cache holds the bar's raster (the worker's last job) or a few seconds
  // have gone; whether it does.
  bool DrawUntilTheBarIsWarm() {
    for (int frame = 0; frame < 5000; ++frame) {
      renderer->Render(scene);
      if (renderer->Sprites().Holds("art/bar.svg", 70, 30)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  Node* panel = nullptr;
  Node* hidden = nullptr;
};

TEST_F(WarmedSprites, TheFirstDrawOfAWarmedSubtreeMakesNoRasterAndDrawsTheSamePixels) {
  scene.Warmup().Request(*panel);
  ASSERT_TRUE(DrawUntilTheBarIsWarm());
  SpriteCache& sprites = renderer->Sprites();
  EXPECT_TRUE(sprites.Holds("art/dot.svg", 37, 37));
  EXPECT_FALSE(sprites.Holds("art/dot.svg", 70, 70)) << "the inactive child's sprites are not warmed";
  EXPECT_FALSE(sprites.Holds("art/dot.svg", 90, 90)) << "nor a disabled image's";
  EXPECT_EQ(scene.Warmup().PendingCount(), 0u) << "the renderer took the request";

  // From here the files are gone: only rasters made before can be drawn.
  std::filesystem::remove(content.Path() / "art/dot.svg");
  std::filesystem::remove(content.Path() / "art/bar.svg");
  panel->SetActive(true);
  const std::size_t rasters = sprites.TextureCount();
  const Png warmed = RenderToPng();
  EXPECT_EQ(renderer->LastFrame().missingSprites, 0u);
  EXPECT_EQ(sprites.TextureCount(), rasters) << "no raster was made for the first draw";

  WriteFile("art/dot.svg", kDot);
  WriteFile("art/bar.svg", kBar);
  SdlRendererSettings settings;
  settings.contentRoot = content.Path();
  renderer = SdlRenderer::CreateOffscreen(settings, 100, 200);
  const Png cold = RenderToPng();
  ASSERT_TRUE(warmed.Loaded() && cold.Loaded());
  for (int y = 0; y < cold.Height(); ++y) {
    for (int x = 0; x < cold.Width(); ++x) {
      const Rgb a = warmed.At(x, y);
      const Rgb b = cold.At(x, y);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "pixel " << x << "," << y;
    }
  }
}

TEST(WarmRequestsTest, OneRequestPerNodeNodesGoneAreDroppedAndTheOldestGoPastTheCap) {
  testing_support::ManualLoop loop;
  Scene scene{loop.scheduler};
  Node* kept = scene.Root()->AddChild("Kept");
  Node* gone = scene.Root()->AddChild("Gone");
  WarmRequests& warmup = scene.Warmup();
  warmup.Request(*kept);
  warmup.Request(*gone);
  warmup.Request(*kept);
  EXPECT_EQ(warmup.PendingCount(), 2u);
  gone->Destroy();
  scene.FlushDestroyed();
  std::vector<std::weak_ptr<Node>> taken = warmup.Take();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].lock().get(), kept);
  EXPECT_TRUE(taken[1].expired());
  EXPECT_EQ(warmup.PendingCount(), 0u);

  std::vector<Node*> many;
  for (std::size_t i = 0; i <= WarmRequests::kMaxPending; ++i) many.push_back(scene.Root()->AddChild("Many"));
  for (Node* node : many) warmup.Request(*node);
  taken = warmup.Take();
  ASSERT_EQ(taken.size(), WarmRequests::kMaxPending);
  EXPECT_EQ(taken.front().lock().get(), many[1]) << "the oldest request went";
}

TEST_F(OffscreenRender, AnSvgsPlainSizeIsTheSizeItsRasterHas) {
  struct Case {
    const char* name;
    std::string root;  // the root element's attributes
    std::optional<std::pair<int, int>> size;
  };
  const Case cases[] = {
      {"double quotes", "width=\"256\" height=\"128\" viewBox=\"0 0 256 128\"", std::make_pair(256, 128)},
      {"single quotes and px", "width='40px' height = '30px'", std::make_pair(40, 30)},
      {"a stroke width first", "stroke-width='3' width='24' height='12'", std::make_pair(24, 12)},
      {"a fraction", "width='12.5' height='10'", std::nullopt},
      {"a percentage", "width='50%' height='10'", std::nullopt},
      {"other units", "width='2in' height='1in'", std::nullopt},
      {"the view box only", "viewBox='0 0 30 20'", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::string document = "<svg xmlns='http://www.w3.org/2000/svg' " + c.root +
                                 "><rect x='0' y='0' width='4' height='4' fill='#fff'/></svg>";
    EXPECT_EQ(ReadSvgSize(document), c.size) << c.name;
    if (!c.size) continue;
    WriteFile("art/case.svg", document);
    std::string failure;
    const SurfacePtr raster = LoadSpriteFile(content.Path(), "art/case.svg", 0, 0, failure);
    ASSERT_NE(raster, nullptr) << c.name << ": " << failure;
    EXPECT_EQ(std::make_pair(raster->w, raster->h), *c.size) << c.name;
  }
}

}  // namespace
}  // namespace engine::render_test
