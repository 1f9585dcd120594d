// A UTF-8 text label laid out in its node's rectangle.
//
// Two optional effects, both in canvas pixels:
//   - an outline around the glyphs: outlineWidth > 0 in outlineColor (a gold title on a busy
//     background: label->outlineWidth = 4; label->outlineColor = Color::FromHex(theme::kInk););
//   - a drop shadow: a copy of the text (with its outline) in shadowColor, moved by shadowOffset
//     (y up, so {0, -4} drops it below); none while the offset is zero.
// Both fade with the text's alpha and the canvas groups above it.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string value, float size = 36.0f) : text(std::move(value)), fontSize(size) {}

  std::string text;  // UTF-8
  float fontSize = 36.0f;  // canvas pixels
  Color color = Color::White();
  bool bold = false;
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // Break lines at the rectangle's width; otherwise one line per '\n'.
  bool wrap = false;
  bool raycastTarget = false;
  // Glyph outline (0: none).
  Color outlineColor = Color::Black();
  float outlineWidth = 0.0f;
  // Drop shadow (zero offset: none).
  Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 shadowOffset{0.0f, 0.0f};

  void SetText(std::string value) { text = std::move(value); }
  void SetAlpha(float alpha) { color.a = alpha; }
  bool HasOutline() const { return outlineWidth > 0.0f && outlineColor.a > 0.0f; }
  bool HasShadow() const {
    return (shadowOffset.x != 0.0f || shadowOffset.y != 0.0f) && shadowColor.a > 0.0f;
  }

  bool IsRaycastTarget() const override { return raycastTarget; }
};

}  // namespace engine
