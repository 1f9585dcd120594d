// A UTF-8 text label laid out in its node's rectangle.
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

  void SetText(std::string value) { text = std::move(value); }
  void SetAlpha(float alpha) { color.a = alpha; }

  bool IsRaycastTarget() const override { return raycastTarget; }
};

}  // namespace engine
