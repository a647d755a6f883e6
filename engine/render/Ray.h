#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A half line from origin along a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::forward();
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
