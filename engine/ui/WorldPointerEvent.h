#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// A pointer event that no UI element took: it falls through to the world. `target` is what the
// world raycaster (set by the camera/physics layer) found under the pointer, or null.
struct WorldPointerEvent {
  enum class Kind { Down, Drag, Up, Click };
  Kind kind = Kind::Down;
  int pointerId = 0;
  Vector2 position;  // screen units
  Vector2 delta;     // movement since the last frame (Drag)
  Vector2 pressPosition;
  double pressTime = 0;  // unscaled time of the press (a click's press duration is now - this)
  GameObject* target = nullptr;
};

}  // namespace engine
