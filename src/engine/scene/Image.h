// A sprite or a plain colour rectangle filling its node's rectangle.
//
// Looks:
//   - a plain rectangle (empty sprite) may have rounded corners (cornerRadius) and an outline drawn
//     inside its edge (outlineWidth > 0, outlineColor): a panel is
//         auto* panel = node->AddComponent<Image>();
//         panel->color = Color::FromHex(theme::kPanel);
//         panel->cornerRadius = theme::kPanelRadius;
//         panel->outlineColor = Color::FromHex(theme::kPanelEdge);
//         panel->outlineWidth = 4;
//   - a sprite is stretched over the rectangle (ImageType::Simple), or nine-sliced
//     (ImageType::Sliced): sliceBorder gives the corner sizes in the sprite's own pixels; the
//     corners are drawn at that many canvas pixels (times sliceScale), the edges stretch along
//     their side and the middle fills the rest. A rectangle smaller than two borders shrinks them.
//   - `tint` multiplies `color` when drawn; buttons drive it for their hover, pressed and
//     disabled looks, so the designed colour stays as it was set.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

enum class ImageType { Simple, Sliced };

// Borders of a nine-sliced sprite, in the sprite's own pixels.
struct SliceBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  constexpr bool operator==(const SliceBorder&) const = default;
};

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
  // Rounded corners of a plain rectangle, canvas pixels.
  float cornerRadius = 0.0f;
  // Outline inside the edge of a plain rectangle, canvas pixels (0: none).
  Color outlineColor = Color::Black();
  float outlineWidth = 0.0f;
  // Sprite drawing: stretched or nine-sliced (see the header comment).
  ImageType type = ImageType::Simple;
  SliceBorder sliceBorder;
  float sliceScale = 1.0f;
  // Multiplied into `color` (and the outline) when drawn; components above 1 brighten.
  Color tint = Color::White();

  void SetSprite(std::string path) { sprite = std::move(path); }
  void SetAlpha(float alpha) { color.a = alpha; }
  void SetFillAmount(float amount);
  // `color` (or `outlineColor`) times `tint`, each component clamped to 0..1.
  Color DrawColor() const { return Tinted(color); }
  Color DrawOutlineColor() const { return Tinted(outlineColor); }
  bool HasOutline() const { return sprite.empty() && outlineWidth > 0.0f && outlineColor.a > 0.0f; }

  bool IsRaycastTarget() const override { return raycastTarget; }

 private:
  Color Tinted(Color base) const;
};

}  // namespace engine
