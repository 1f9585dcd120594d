// A sprite or a plain colour rectangle filling its node's rectangle.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Image : public Component {
 public:
  Image() = default;
  explicit Image(std::string spritePath, Color tint = Color::White())
      : sprite(std::move(spritePath)), color(tint) {}

  // Relative to the content folder (SVG or PNG); empty draws a plain colour rectangle.
  std::string sprite;
  Color color = Color::White();
  // Keep the sprite's aspect ratio inside the rectangle (letterboxed).
  bool preserveAspect = false;
  bool raycastTarget = true;
  // 0..1: the part drawn, filling from the left (bars).
  float fillAmount = 1.0f;
  // Rounded corners of a plain rectangle, canvas pixels (the renderer may approximate).
  float cornerRadius = 0.0f;

  void SetSprite(std::string path) { sprite = std::move(path); }
  void SetAlpha(float alpha) { color.a = alpha; }
  void SetFillAmount(float amount);

  bool IsRaycastTarget() const override { return raycastTarget; }
};

}  // namespace engine
