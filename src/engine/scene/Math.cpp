/*
 * Composes and inverts the affine transforms that place nodes, with each matrix stored as two
 * columns (a, b) and (c, d) plus a translation.
 */
#include "engine/scene/Math.h"

#include <numbers>

namespace engine {

Affine Affine::FromTrs(Vec2 translation, float rotationDegrees, Vec2 scale) {
  float cosine = 1.0f;
  float sine = 0.0f;
  // An unrotated transform skips the trigonometry and keeps the exact 1 and 0 set above.
  if (rotationDegrees != 0.0f) {
    const double radians = static_cast<double>(rotationDegrees) * std::numbers::pi / 180.0;
    cosine = static_cast<float>(std::cos(radians));
    sine = static_cast<float>(std::sin(radians));
  }
  Affine result;
  result.a = cosine * scale.x;
  result.b = sine * scale.x;
  result.c = -sine * scale.y;
  result.d = cosine * scale.y;
  result.tx = translation.x;
  result.ty = translation.y;
  return result;
}

Affine Affine::Inverse(bool* ok) const {
  const float determinant = Determinant();
  if (!IsInvertible()) {
    if (ok) *ok = false;
    return {};
  }
  if (ok) *ok = true;
  Affine result;
  result.a = d / determinant;
  result.b = -b / determinant;
  result.c = -c / determinant;
  result.d = a / determinant;
  // Uses the inverted linear part, so those four fields must be set first. With scale 2 and tx 10,
  // result.a is 0.5 and result.tx is -5, which maps 10 back to 0.
  result.tx = -(result.a * tx + result.c * ty);
  result.ty = -(result.b * tx + result.d * ty);
  return result;
}

Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

}  // namespace engine
