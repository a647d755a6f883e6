/*
 * A three-component float value type for positions, directions and Euler angles, with +Y up and +Z
 * forward. Operators work per component, and the static helpers build on them and on magnitude.
 * The rotation code in Quaternion depends on the axis constants and on the operand order of Cross.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
  Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  // Exact per component, so results that differ only by rounding compare unequal.
  constexpr bool operator==(const Vector3& o) const = default;

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    // Returns zero for vectors too short to have a direction; LookRotation tests for that zero to
    // detect degenerate input.
    return m > 1e-6f ? *this / m : zero();
  }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Operand order sets the sign: Cross(up, forward) is right, and swapping them gives left.
  // Parallel inputs give zero.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  // Values of t outside 0..1 extrapolate: t = 2 lands as far beyond b as b is from a.
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxDelta) {
    Vector3 d = to - from;
    float m = d.magnitude();
    // Arrives exactly instead of overshooting, and the second test avoids dividing by a tiny
    // distance.
    if (m <= maxDelta || m < 1e-6f) return to;
    // From (0, 0, 0) to (3, 4, 0) with maxDelta 1, the distance is 5 and the result is (0.6, 0.8,
    // 0).
    return from + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float m = v.magnitude();
    // Shortens but never lengthens for a non-negative limit: (3, 4, 0) limited to 2.5 becomes
    // (1.5, 2, 0).
    return m > maxLength && m > 0 ? v / m * maxLength : v;
  }
};

// Lets the scalar stand on the left as well.
inline constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace engine
