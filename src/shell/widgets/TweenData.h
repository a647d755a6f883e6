#pragma once

#include "engine/tween/TweenTypes.h"

namespace MySDK::Animation {

// The timing of a tween (delay, duration, easing, loops), kept for the scene data.
struct TweenData {
  float Delay = 0;
  float Duration = 0;
  engine::Ease Ease = engine::Ease::Linear;
  int LoopCount = 0;

  TweenData() = default;
  TweenData(float delay, float duration, engine::Ease ease, int loopCount)
      : Delay(delay), Duration(duration), Ease(ease), LoopCount(loopCount) {}
};

}  // namespace MySDK::Animation
