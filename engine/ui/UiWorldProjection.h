#pragma once

#include <functional>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// How world-space canvases (name tags and bars over creatures) reach the screen (a process
// singleton). The camera layer sets the projection; without one, world-space canvases are not
// shown.
class UiWorldProjection {
 public:
  struct Projected {
    Vector2 screen;   // where the world point lands, in screen units
    float scale = 1;  // screen units per canvas unit at that depth
  };
  // Nothing when the point is not in front of the camera.
  using Fn = std::function<std::optional<Projected>(const Vector3& worldPoint)>;

  void Set(Fn fn) { fn_ = std::move(fn); }
  std::optional<Projected> Project(const Vector3& worldPoint) const {
    return fn_ ? fn_(worldPoint) : std::nullopt;
  }

 private:
  Fn fn_;
};

}  // namespace engine
