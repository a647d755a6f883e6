#pragma once

#include "engine/tween/TweenTypes.h"

namespace engine {

// Eased progress of a tween.
class Easing {
 public:
  // The eased value of progress t; exactly 0 at t <= 0 and exactly 1 at t >= 1 (curves such as back
  // and elastic overshoot in between).
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
