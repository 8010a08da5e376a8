// Small value types shared by the engine: vectors, colours, rectangles, 2-D affine matrices.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  // Multiplies component by component, not as a dot product; RectTransform uses it to take anchor
  // fractions of a parent's size.
  constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // t is not clamped: going from 0 to 10 with t = 1.5 gives 15. Pass t through Clamp01 where
  // overshoot is unwanted.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // Parses "#RRGGBB" or "#RRGGBBAA"; returns false (leaving out untouched) on anything else.
  static bool TryParseHex(const char* text, Color& out);
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower-left corner
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // Points on all four edges count as inside, so two rectangles that share an edge both contain a
  // point on it.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// Affine 2-D transform: [a c tx; b d ty].
struct Matrix2D {
  // The fields run column by column, so a braced list reads {a, b, c, d, tx, ty}. The defaults
  // form the identity.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Matrix2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Matrix2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  // Positive angles turn counter-clockwise: 90 degrees gives cs = 0 and sn = 1, which takes (1, 0)
  // to (0, 1), up to rounding.
  static Matrix2D Rotate(float degrees) {
    const float r = degrees * 3.14159265358979f / 180.f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // The right-hand matrix acts first. Translate({10, 0}) * Scale({2, 2}) takes (1, 0) to (12, 0),
  // while the opposite order gives (22, 0).
  Matrix2D operator*(const Matrix2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix2D Inverse() const {
    const float det = a * d - b * c;
    // A scale of zero on either axis leaves nothing to invert; the result is then the identity, so
    // points pass through unchanged.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone through the inverted linear part. With scale 2 and tx = 10, ia is
    // 0.5 and the new tx is -5, so 12 goes back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

}  // namespace Platform
