#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// What a pointer handler is told. Positions are in screen units.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;  // movement since the last frame
  Vector2 pressPosition;
  double pressTime = 0;  // unscaled time of the press
  int clickCount = 1;
  bool dragging = false;
  // A handler may clear this in OnInitializePotentialDrag to get drag events from the first move.
  bool useDragThreshold = true;
  bool eligibleForClick = true;
  GameObject* pointerCurrentRaycast = nullptr;  // what the pointer is over now (UI or world)
  GameObject* pointerPress = nullptr;           // the object that took the press
  GameObject* pointerDrag = nullptr;            // the object being dragged
};

}  // namespace engine
