// Offscreen rendering for tests: a 100 x 200 canvas drawn 1:1 into a PNG that is read back, and
// helpers to place boxes and write content files.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace engine::render_test {

struct Rgb {
  int r, g, b;
};

class Png {
 public:
  explicit Png(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  }
  bool Loaded() const { return surface_ != nullptr; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }
  // Image coordinates: origin top-left.
  Rgb At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
  }
  // Brightest channel in a band of image columns [x0, x1) over all rows.
  int MaxBrightness(int x0, int x1, int y0, int y1) const {
    int best = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgb c = At(x, y);
        best = std::max({best, c.r, c.g, c.b});
      }
    }
    return best;
  }

 private:
  SurfacePtr surface_;
};

inline void ExpectColor(const Png& png, int x, int y, Rgb expected, int tolerance = 3) {
  const Rgb actual = png.At(x, y);
  EXPECT_NEAR(actual.r, expected.r, tolerance) << "red at " << x << "," << y;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << "green at " << x << "," << y;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << "blue at " << x << "," << y;
}

// A 100 x 200 canvas drawn 1:1, so a canvas point (x, y) is the image pixel (x, 199 - y).
class OffscreenRender : public ::testing::Test {
 protected:
  static constexpr Vec2 kCanvas{100.0f, 200.0f};

  void SetUp() override {
    SdlRendererSettings settings;
    settings.contentRoot = content.Path();
    renderer = SdlRenderer::CreateOffscreen(settings, 100, 200);
    ASSERT_NE(renderer, nullptr);
  }

  // A node with its bottom-left corner at canvas (x, y).
  Node* AddBox(Node* parent, float x, float y, float width, float height) {
    Node* node = parent->AddChild("Box");
    RectTransform& rect = node->Transform();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {width, height};
    return node;
  }
  Image* AddColorBox(float x, float y, float width, float height, Color color) {
    Image* image = AddBox(scene.Root(), x, y, width, height)->AddComponent<Image>();
    image->color = color;
    return image;
  }

  Png RenderToPng() {
    renderer->Render(scene);
    const std::string path = (output.Path() / "frame.png").string();
    EXPECT_TRUE(renderer->SavePng(path));
    return Png(path);
  }

  void WriteFile(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((content.Path() / relative).parent_path());
    std::ofstream(content.Path() / relative) << text;
  }

  testing_support::ManualLoop loop;
  testing_support::TempDir content;
  testing_support::TempDir output;
  Scene scene{loop.scheduler, kCanvas};
  std::unique_ptr<SdlRenderer> renderer;
};

}  // namespace engine::render_test
