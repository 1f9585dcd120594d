// A colour laid over its node's rectangle with holes cut out of it, to dim everything but a few
// targets: each hole a rounded rectangle (a circle is a square rounded by half its side), its
// edge smoothed over a pixel. As a raycast target it takes the pointer everywhere on its
// rectangle but in the holes, so that only what shows through them can be touched.
//
//   auto* shade = node->AddComponent<Shade>();
//   shade->color = Color::FromHex(0x0b0a1a, 0.66f);
//   shade->holes = {{cellRect, 24.0f}};  // in the node's own space (its Transform().Rect())
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

struct ShadeHole {
  Rect rect;                 // the node's own space (the space of Transform().Rect())
  float cornerRadius = 0.0f;  // clamped to half the shorter side
  constexpr bool operator==(const ShadeHole&) const = default;
};

class Shade : public Component {
 public:
  Color color = Color::Black();
  bool raycastTarget = true;
  std::vector<ShadeHole> holes;

  bool IsRaycastTarget() const override { return raycastTarget; }
  // False in a hole, so the pointer goes on to what shows through it.
  bool AcceptsRaycastAt(Vec2 canvasPoint) const override;

  // Whether a point of the node's own space lies in one of the holes.
  bool InHole(Vec2 localPoint) const;
};

// How much of a pixel-sized square centred on `point` a rounded rectangle covers, 0..1 (its edge
// smoothed over one unit).
float RoundedRectCoverage(const Rect& rect, float cornerRadius, Vec2 point);

}  // namespace engine
