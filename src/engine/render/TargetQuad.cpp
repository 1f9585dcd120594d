#include "engine/render/TargetQuad.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine CanvasToTargetMatrix(const Letterbox& letterbox) {
  Affine matrix;
  matrix.a = letterbox.scale;
  matrix.b = 0.0f;
  matrix.c = 0.0f;
  matrix.d = -letterbox.scale;
  matrix.tx = letterbox.offset.x;
  matrix.ty = letterbox.offset.y + letterbox.canvasSize.y * letterbox.scale;
  return matrix;
}

TargetQuad QuadFor(const Affine& localToTarget, const Rect& localRect) {
  TargetQuad quad;
  quad.center = localToTarget.Apply(localRect.Center());
  quad.size = {localToTarget.ApplyVector({localRect.width, 0.0f}).Length(),
               localToTarget.ApplyVector({0.0f, localRect.height}).Length()};
  // The target flips y, so an unmirrored node has a negative determinant here.
  quad.mirrored = localToTarget.Determinant() > 0.0f;
  // The angle of the node's "up" (local +y), which points to -y on an upright node.
  const Vec2 up = localToTarget.ApplyVector({0.0f, 1.0f});
  if (up.LengthSquared() > 0.0f) {
    const double radians = std::atan2(static_cast<double>(up.y), static_cast<double>(up.x));
    double degrees = radians * 180.0 / std::numbers::pi + 90.0;
    degrees = std::remainder(degrees, 360.0);
    quad.angleDegrees = static_cast<float>(degrees);
  }
  return quad;
}

}  // namespace engine
