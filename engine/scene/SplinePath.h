#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A track through points joined by straight pieces, measured along its length: the point and the
// heading at a distance from the start.
class SplinePath {
 public:
  SplinePath() = default;
  explicit SplinePath(std::vector<Vector3> points);

  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  const std::vector<Vector3>& points() const { return points_; }
  // The point at `distance` from the start, clamped to the ends.
  Vector3 PointAt(float distance) const;
  // The unit heading of the piece at `distance` (forward when the path has no length).
  Vector3 DirectionAt(float distance) const;

 private:
  // The piece that holds `distance` (its index into points_ is the start).
  std::size_t PieceAt(float distance) const;
  std::vector<Vector3> points_;
  std::vector<float> lengths_;  // distance from the start to each point
};

}  // namespace engine
