/*
 * Samples a polyline by distance travelled and finds the distance nearest to a given point. The
 * constructor builds a table of running lengths, one per point. Queries by distance first go
 * through Wrap, which brings any value into the path's range, then through Locate, which turns it
 * into a segment and a fraction for the point or direction.
 */
#include "engine/scene/VertexPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

VertexPath::VertexPath(std::vector<Vector3> points) : points_(std::move(points)) {
  cumulative_.reserve(points_.size());
  float total = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += Vector3::Distance(points_[i - 1], points_[i]);
    cumulative_.push_back(total);
  }
}

float VertexPath::Wrap(float distance, EndOfPathInstruction end) const {
  const float len = length();
  // A path without length, or a NaN or infinite distance, maps to the start; this also keeps fmod
  // from dividing by zero.
  if (len <= 0 || !std::isfinite(distance)) return 0;
  switch (end) {
    case EndOfPathInstruction::Loop: {
      // For length 10, 12 becomes 2 and -3 becomes 7; exactly 10 becomes 0, the start again.
      float d = std::fmod(distance, len);
      return d < 0 ? d + len : d;
    }
    case EndOfPathInstruction::Reverse: {
      // One round trip is twice the length. For length 10, 12 becomes 8 on the way back, 23
      // becomes 3, and -3 mirrors to 3.
      float d = std::fmod(std::fabs(distance), 2 * len);
      return d > len ? 2 * len - d : d;
    }
    case EndOfPathInstruction::Stop:
      break;
  }
  return std::clamp(distance, 0.0f, len);
}

void VertexPath::Locate(float distance, std::size_t& segment, float& t) const {
  segment = 0;
  t = 0;
  if (points_.size() < 2) return;
  auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
  std::size_t i =
      it == cumulative_.begin() ? 1 : static_cast<std::size_t>(it - cumulative_.begin());
  // The end of the path lies past the last table entry, so it is capped to the last segment with t
  // = 1. With lengths 0, 4, 10, distance 7 gives segment 1 and t = 0.5.
  i = std::min(i, points_.size() - 1);
  segment = i - 1;
  const float span = cumulative_[i] - cumulative_[i - 1];
  t = span > 0 ? std::clamp((distance - cumulative_[i - 1]) / span, 0.0f, 1.0f) : 0.0f;
}

Vector3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  if (points_.empty()) return Vector3::zero();
  if (points_.size() == 1) return points_.front();
  std::size_t s = 0;
  float t = 0;
  Locate(Wrap(distance, end), s, t);
  return Vector3::LerpUnclamped(points_[s], points_[s + 1], t);
}

Vector3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
  if (points_.size() < 2) return Vector3::forward();
  std::size_t s = 0;
  float t = 0;
  Locate(Wrap(distance, end), s, t);
  const Vector3 d = points_[s + 1] - points_[s];
  return d.magnitude() > 0 ? d.normalized() : Vector3::forward();
}

Quaternion VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
  return Quaternion::LookRotation(GetDirectionAtDistance(distance, end));
}

float VertexPath::GetClosestDistanceAlongPath(const Vector3& point) const {
  if (points_.size() < 2) return 0;
  float best = 0;
  float bestSq = -1;
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vector3 a = points_[i];
    const Vector3 ab = points_[i + 1] - a;
    const float lenSq = Vector3::Dot(ab, ab);
    // Projects the point onto the segment's line and clamps to its ends; a segment of no length
    // counts as its start point.
    const float t = lenSq > 0 ? std::clamp(Vector3::Dot(point - a, ab) / lenSq, 0.0f, 1.0f) : 0.0f;
    const Vector3 q = a + ab * t;
    const float dSq = Vector3::Dot(point - q, point - q);
    // The negative start value lets the first segment through. On a tie the earlier segment is
    // kept.
    if (bestSq < 0 || dSq < bestSq) {
      bestSq = dSq;
      best = cumulative_[i] + (cumulative_[i + 1] - cumulative_[i]) * t;
    }
  }
  return best;
}

}  // namespace engine
