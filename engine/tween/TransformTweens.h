#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// Tween shortcuts of the current run (TweenManager::Current()). Transform tweens have the transform
// as target: DOKill(transform) stops them, and they stop by themselves when it is destroyed.

// Position (world) and local position.
Tween DOMove(Transform& t, const Vector3& to, float duration);
Tween DOMoveX(Transform& t, float to, float duration);
Tween DOMoveY(Transform& t, float to, float duration);
Tween DOMoveZ(Transform& t, float to, float duration);
Tween DOLocalMove(Transform& t, const Vector3& to, float duration);
Tween DOLocalMoveX(Transform& t, float to, float duration);
Tween DOLocalMoveY(Transform& t, float to, float duration);
Tween DOLocalMoveZ(Transform& t, float to, float duration);

// Local scale.
Tween DOScale(Transform& t, const Vector3& to, float duration);
Tween DOScale(Transform& t, float to, float duration);
Tween DOScaleX(Transform& t, float to, float duration);
Tween DOScaleY(Transform& t, float to, float duration);
Tween DOScaleZ(Transform& t, float to, float duration);

// Rotation (world) and local rotation, to Euler angles in degrees.
Tween DORotate(Transform& t, const Vector3& toEuler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, const Vector3& toEuler, float duration,
                    RotateMode mode = RotateMode::Fast);

// Punches (towards the vector and back, `vibrato` swings per second, `elasticity` 0..1 how far
// back) and shakes (random directions within `randomness` degrees, fading out) of the local
// position, the local Euler angles and the local scale. Both end where they began.
Tween DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);

// A float from `from` to `to`, handed to `setter` every frame (no target: set one with SetTarget
// when the setter reaches an object).
Tween DOValue(float from, float to, float duration, std::function<void(float)> setter);

// Colour and alpha of anything with a colour getter and setter (images, texts, materials); the
// target is the object the functions reach, so the tween stops when it is destroyed.
Tween DOColor(const Object& target, std::function<Color()> getter,
              std::function<void(Color)> setter, const Color& to, float duration);
Tween DOFade(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
             float toAlpha, float duration);
// A float property of an object (a canvas group's alpha, a camera's field of view).
Tween DOFloat(const Object& target, std::function<float()> getter,
              std::function<void(float)> setter, float to, float duration);

// By target: the top-level tweens whose target is `target`. Return how many were touched.
int DOKill(const Object& target, bool complete = false);
int DOComplete(const Object& target);
int DOPause(const Object& target);
int DOPlay(const Object& target);
int DORestart(const Object& target);
int DOPlayBackwards(const Object& target);

}  // namespace engine
