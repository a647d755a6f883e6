#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// What a follower does past the end of a path.
enum class EndOfPathInstruction { Loop = 0, Reverse = 1, Stop = 2 };

// A path through points in world space, measured by distance along it: the point and the facing
// at a distance, and the distance nearest to a point. Curved roads are given as enough points.
class VertexPath {
 public:
  VertexPath() = default;
  explicit VertexPath(std::vector<Vector3> points);

  float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
  const std::vector<Vector3>& points() const { return points_; }

  Vector3 GetPointAtDistance(float distance,
                             EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // Facing along the path at the distance (forward = direction of travel, up = world up).
  Quaternion GetRotationAtDistance(float distance,
                                   EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  Vector3 GetDirectionAtDistance(float distance,
                                 EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  // The distance along the path of the path point nearest to `point`.
  float GetClosestDistanceAlongPath(const Vector3& point) const;

 private:
  // The distance mapped into [0, length] by the end instruction.
  float Wrap(float distance, EndOfPathInstruction end) const;
  // Index of the segment holding the (wrapped) distance and the fraction along it.
  void Locate(float distance, std::size_t& segment, float& t) const;

  std::vector<Vector3> points_;
  std::vector<float> cumulative_;
};

}  // namespace engine
