/*
 * Holds the longer rotation computations: building a rotation from a direction, blending two
 * rotations, measuring the angle between them and reading Euler angles back. The formulas assume
 * unit quaternions, and angles leave in degrees.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;
float Wrap360(float d) {
  // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
  d = std::fmod(d, 360.0f);
  return d < 0 ? d + 360.0f : d;
}
}  // namespace

Quaternion Quaternion::LookRotation(const Vector3& dir, const Vector3& up) {
  Vector3 f = dir.normalized();
  // A direction too short to normalize gives no rotation.
  if (f.sqrMagnitude() < 1e-9f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // When `up` is parallel to the direction the cross product vanishes, so world forward stands in
  // for it.
  if (r.sqrMagnitude() < 1e-9f) r = Vector3::Cross(Vector3::forward(), f).normalized();
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by a component known to be large enough, which avoids dividing by nearly
  // zero. For direction (0, 0, -1) the trace is -1 and m11 is largest, so s = 4 and q = (0, 1, 0,
  // 0), a half turn about Y.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Quaternion b = bIn;
  float cosHalf = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping one makes the blend take the shorter arc.
  if (cosHalf < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosHalf = -cosHalf;
  }
  // For nearly equal rotations sinHalf approaches zero, so a normalized linear blend replaces the
  // division.
  if (cosHalf > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
  }
  float half = std::acos(cosHalf);
  float sinHalf = std::sqrt(1.0f - cosHalf * cosHalf);
  float ra = std::sin((1 - t) * half) / sinHalf;
  float rb = std::sin(t * half) / sinHalf;
  return {a.x * ra + b.x * rb, a.y * ra + b.y * rb, a.z * ra + b.z * rb, a.w * ra + b.w * rb};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal, and the min below keeps rounding from pushing
  // acos out of its domain.
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): yaw (Y) * pitch (X) * roll (Z).
  float sinp = 2.0f * (w * x - y * z);
  // At straight up or down, rounding can take sinp past 1, where asin would give NaN; pitch is
  // then fixed at 90 with the sign of sinp.
  float pitch = std::fabs(sinp) >= 1 ? std::copysign(90.0f, sinp) : std::asin(sinp) * kRad2Deg;
  float yaw = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
  float roll = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  return {Wrap360(pitch), Wrap360(yaw), Wrap360(roll)};
}

}  // namespace engine
