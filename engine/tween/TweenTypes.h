#pragma once

namespace engine {

// Easing curves of a tween (the shapes come from the tweeny library). Unset takes the default,
// OutQuad.
enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// What a tween does at the end of a loop: start again, play backwards, or carry on from the end.
enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation tween turns: the shortest way, through the given Euler angles (turns beyond 360
// degrees allowed), or by adding the angles on the local or world axes.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd, WorldAxisAdd };

// When a tween is updated. Every kind runs once per frame after Update here; the kind is accepted
// so that callers can state it.
enum class UpdateType { Normal, Late, Fixed };

}  // namespace engine
