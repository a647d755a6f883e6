#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

// The small looks the reward screens share, on the engine's tweens. They only show: none of them
// credits anything, and each stops with the object it moves.
class RewardTweens {
 public:
  // The rect's anchored position to `to` in seconds.
  static engine::Tween MoveAnchored(engine::RectTransform& rect, engine::Vector2 to, float seconds);
  // A star burst under parent at `at`: from scaleFrom to scaleTo times its size in seconds while
  // its alpha fades to `alpha` in fadeSeconds; it goes when the scaling ends.
  static engine::GameObject& Burst(engine::Transform* parent, engine::Vector2 at, float size,
                                   float scaleFrom, float scaleTo, float seconds, float alpha,
                                   float fadeSeconds);
  // The image's alpha to 0 in `seconds` and back, forever.
  static engine::Tween Blink(engine::Image& image, float seconds);
  // The rect up by `height` in seconds and back down in as long (linear).
  static engine::Tween Bounce(engine::RectTransform& rect, float height, float seconds);
};
