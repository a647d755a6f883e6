/*
 * A two-component float value type whose operators work per component and, apart from += and -=,
 * return new values. Lengths and distances build on sqrMagnitude.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }

  constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
  Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
  // Exact comparison: InputInjector relies on it to tell a tap or hold from a moving stroke.
  constexpr bool operator==(const Vector2& o) const = default;

  // Avoids the square root, which is enough for comparing lengths.
  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    // Vectors this short have no reliable direction and give zero, so the result is not always of
    // unit length.
    return m > 1e-6f ? *this / m : zero();
  }
  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    // t = 1.5 gives b, never a point beyond it.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
};

}  // namespace engine
