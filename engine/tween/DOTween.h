#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

// Static access to the current run's tweens (TweenManager::Current()), in the shape game code calls
// them: DOTween::Sequence(), DOTween::To(getter, setter, end, seconds), DOTween::Kill(target).
struct DOTween {
  static engine::Sequence Sequence();
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration);
  // Shake and punch of any Vector3 property (for example a UI rect's anchored position), in the
  // shape of the transform shortcuts (see DOShakePosition, DOPunchPosition); target as in
  // SetTarget.
  static Tween Shake(const Object& target, std::function<Vector3()> getter,
                     std::function<void(Vector3)> setter, float duration, const Vector3& strength,
                     int vibrato = 10, float randomness = 90, bool fadeOut = true);
  static Tween Punch(const Object& target, std::function<Vector3()> getter,
                     std::function<void(Vector3)> setter, const Vector3& punch, float duration,
                     int vibrato = 10, float elasticity = 1);
  // A call after `delay` seconds; by default on unscaled time.
  static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

  static int Kill(const Object& target, bool complete = false);
  static int Kill(int id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const Object& target);
  static int Pause(const Object& target);
  static int Play(const Object& target);
  static int Restart(const Object& target);
  static bool IsTweening(const Object& target, bool alsoCheckPlaying = false);
};

}  // namespace engine
