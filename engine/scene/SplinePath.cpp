/*
 * Answers positions and headings along a polyline by distance. The constructor stores the running
 * length at each point, and lookups search that sorted table for the piece and interpolate within
 * it.
 */
#include "engine/scene/SplinePath.h"

#include <algorithm>

namespace engine {

SplinePath::SplinePath(std::vector<Vector3> points) : points_(std::move(points)) {
  lengths_.reserve(points_.size());
  float total = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) total += (points_[i] - points_[i - 1]).magnitude();
    lengths_.push_back(total);
  }
}

std::size_t SplinePath::PieceAt(float distance) const {
  if (points_.size() < 2) return 0;
  // Finds the first point strictly beyond the distance; the piece starts one before it. With
  // lengths 0, 3, 7, distance 3 gives piece 1, and distance 7 would give 2 but is clamped to 1,
  // the last piece.
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  const auto next = static_cast<std::size_t>(it - lengths_.begin());
  return std::clamp<std::size_t>(next == 0 ? 0 : next - 1, 0, points_.size() - 2);
}

Vector3 SplinePath::PointAt(float distance) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || distance <= 0) return points_.front();
  if (distance >= length()) return points_.back();
  const std::size_t i = PieceAt(distance);
  const float span = lengths_[i + 1] - lengths_[i];
  const float t = span > 0 ? (distance - lengths_[i]) / span : 0.0f;
  return points_[i] + (points_[i + 1] - points_[i]) * t;
}

Vector3 SplinePath::DirectionAt(float distance) const {
  if (points_.size() < 2 || length() <= 0) return Vector3::forward();
  std::size_t i = PieceAt(std::clamp(distance, 0.0f, length()));
  // A piece of no length takes the heading of the next one that has some.
  while (i + 2 < points_.size() && lengths_[i + 1] - lengths_[i] <= 0) ++i;
  return (points_[i + 1] - points_[i]).normalized();
}

}  // namespace engine
