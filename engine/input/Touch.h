#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse, as touch 0) in this frame. Positions are in screen units (see Screen):
// origin at the bottom left, y up, 1080x1920 unless the host sets another screen size.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame
  Vector2 startPosition;  // where the touch began
  TouchPhase phase = TouchPhase::Began;
  double startTime = 0;  // unscaled time of the press
  int tapCount = 1;      // 2 for the second press of a double tap
};

}  // namespace engine
