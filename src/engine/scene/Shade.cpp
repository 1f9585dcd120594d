/*
 * Measures how far a point lies from a rounded rectangle's edge, and uses that to let the pointer
 * through a shade's holes.
 */
#include "engine/scene/Shade.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"

namespace engine {

float RoundedRectCoverage(const Rect& rect, float cornerRadius, Vec2 point) {
  if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return 0.0f;
  const Vec2 half{rect.width * 0.5f, rect.height * 0.5f};
  const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  const Vec2 centre = rect.Center();
  // Signed distance from the rounded rectangle's edge (negative inside).
  const float qx = std::fabs(point.x - centre.x) - (half.x - radius);
  const float qy = std::fabs(point.y - centre.y) - (half.y - radius);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  const float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
  // A point on the edge gives 0.5; half a unit inside gives 1, half a unit outside 0.
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

bool Shade::InHole(Vec2 localPoint) const {
  // The 0.5 threshold counts the edge itself as part of the hole.
  for (const ShadeHole& hole : holes)
    if (RoundedRectCoverage(hole.rect, hole.cornerRadius, localPoint) >= 0.5f) return true;
  return false;
}

bool Shade::AcceptsRaycastAt(Vec2 canvasPoint) const {
  // The node is tested first because the conversion needs its transform.
  return !GetNode() || !InHole(Transform().CanvasToLocal(canvasPoint));
}

}  // namespace engine
