// Small value types of the 2D scene: vectors, colours, rectangles and affine transforms.
// Canvas space has its origin at the bottom-left and y pointing up.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  // Component-wise product and quotient (scales, sizes).
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
  Vec2& operator+=(Vec2 other) { x += other.x; y += other.y; return *this; }
  Vec2& operator-=(Vec2 other) { x -= other.x; y -= other.y; return *this; }
  Vec2& operator*=(float factor) { x *= factor; y *= factor; return *this; }
  Vec2& operator/=(float divisor) { x /= divisor; y /= divisor; return *this; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float LengthSquared() const { return x * x + y * y; }
  // Unit vector in the same direction; zero stays zero.
  Vec2 Normalized() const {
    const float length = Length();
    return length > 0.0f ? Vec2{x / length, y / length} : Vec2{};
  }
  static constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
  static float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }
};

constexpr Vec2 operator*(float factor, Vec2 v) { return v * factor; }
inline float Length(Vec2 v) { return v.Length(); }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return Vec2::Lerp(from, to, t); }
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// Linear colour with components in 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}

  // 0xRRGGBB and an alpha in 0..1.
  static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }
  constexpr bool operator==(const Color&) const = default;
};

// Axis-aligned rectangle; (x, y) is the bottom-left corner, y up.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vec2 Size() const { return {width, height}; }
  // Edges included.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static Affine Identity() { return {}; }
  // Translate * rotate (degrees, counter-clockwise) * scale.
  static Affine FromTrs(Vec2 translation, float rotationDegrees, Vec2 scale);

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies the linear part only (directions, sizes).
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  float Determinant() const { return a * d - b * c; }
  bool IsInvertible() const { return std::fabs(Determinant()) > 1e-12f; }
  // The inverse; the identity (and `ok` false) when the transform is degenerate.
  Affine Inverse(bool* ok = nullptr) const;
  // (this * other) applies `other` first.
  Affine operator*(const Affine& other) const;
};

}  // namespace engine
