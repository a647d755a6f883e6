/*
 * Builds ready-made tweens for transforms, colours and plain numbers on the current manager. The
 * public functions mostly choose a property and pass it to a few helpers: Vec for whole vectors,
 * Axis for one component, Rotation for the rotate modes, and Path, through Punch and Shake, for
 * motions that return to their start. The helpers wrap the property in a getter and a setter,
 * register the tween and bind the transform as its target. That binding is what ties the tween to
 * the object's lifetime, so a new helper that captures a raw pointer has to set the target too.
 * The functions at the end control existing tweens by target.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/tween/PathTweener.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

TweenManager& Manager() {
  return TweenManager::Current();
}

// Setters and getters reach the transform through a raw pointer: the tween has the transform as
// target, so it stops before they could run on a destroyed transform.
Tween Vec(Transform& t, std::function<Vector3()> get, std::function<void(Vector3)> set,
          const Vector3& to, float duration) {
  Tween tw = Manager().To(std::move(get), std::move(set), to, duration);
  tw.SetTarget(t);
  return tw;
}

// The accessors and the component are member pointers, so one helper serves position, local
// position and scale on x, y and z. Getter and setter have to name the same property, or the tween
// would start from one value and write another.
Tween Axis(Transform& t, Vector3 (Transform::*get)() const, void (Transform::*set)(const Vector3&),
           float Vector3::*axis, float to, float duration) {
  Transform* tr = &t;
  Tween tw = Manager().To([tr, get, axis] { return (tr->*get)().*axis; },
                          [tr, get, set, axis](float v) {
                            // Reads the whole vector afresh on each write and replaces one
                            // component, so an X tween and a Y tween can run together without
                            // undoing each other. At (1, 2, 3), writing 5 to x gives (5, 2, 3).
                            Vector3 p = (tr->*get)();
                            p.*axis = v;
                            (tr->*set)(p);
                          },
                          to, duration);
  tw.SetTarget(t);
  return tw;
}

// The local flag picks the space for both reading and writing. The two have to agree, since a
// start rotation read in one space would be wrong when written in the other.
Tween Rotation(Transform& t, bool local, const Vector3& toEuler, float duration, RotateMode mode) {
  Transform* tr = &t;
  RotationTweener::Getter get = [tr, local] {
    return local ? tr->localRotation() : tr->rotation();
  };
  RotationTweener::Setter set = [tr, local](const Quaternion& q) {
    local ? tr->setLocalRotation(q) : tr->setRotation(q);
  };
  Tween tw = Manager().Add(
      std::make_shared<RotationTweener>(std::move(get), std::move(set), toEuler, duration, mode));
  tw.SetTarget(t);
  return tw;
}

// The property a punch or shake moves. Path reads and writes the local variant for all three.
enum class Channel { Position, Rotation, Scale };

// The start value is read through the getter and each write is start plus offset, not current
// value plus offset, so errors do not build up. Another tween writing the same property meanwhile
// is overwritten.
Tween Path(Transform& t, Channel channel, std::vector<Vector3> offsets, float duration) {
  Transform* tr = &t;
  PathTweener::Getter get = [tr, channel] {
    switch (channel) {
      case Channel::Position:
        return tr->localPosition();
      case Channel::Rotation:
        return tr->localEulerAngles();
      // Leaves the switch for the return below it, so that the lambda has a return value on every
      // path.
      case Channel::Scale:
        break;
    }
    return tr->localScale();
  };
  PathTweener::Setter set = [tr, channel](const Vector3& start, const Vector3& offset) {
    switch (channel) {
      case Channel::Position:
        tr->setLocalPosition(start + offset);
        return;
      case Channel::Rotation:
        // Offsets are added to the Euler angles component by component, in degrees, and not
        // combined as quaternions.
        tr->setLocalEulerAngles(start + offset);
        return;
      case Channel::Scale:
        tr->setLocalScale(start + offset);
        return;
    }
  };
  Tween tw = Manager().Add(
      std::make_shared<PathTweener>(std::move(get), std::move(set), std::move(offsets), duration));
  tw.SetTarget(t);
  return tw;
}

Tween Punch(Transform& t, Channel channel, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
  return Path(t, channel, PathTweener::PunchOffsets(duration, punch, vibrato, elasticity),
              duration);
}

Tween Shake(Transform& t, Channel channel, const Vector3& strength, float duration, int vibrato,
            float randomness, bool fadeOut) {
  // The random path is fixed when the tween is created, even if a delay or a sequence starts it
  // later. Only the start value is read at startup.
  auto offsets = PathTweener::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut,
                                           Manager().random());
  return Path(t, channel, std::move(offsets), duration);
}

Vector3 All(float v) {
  return {v, v, v};
}

}  // namespace

// Tweens the world position; DOLocalMove does the same relative to the parent.
Tween DOMove(Transform& t, const Vector3& to, float duration) {
  Transform* tr = &t;
  return Vec(
      t, [tr] { return tr->position(); }, [tr](Vector3 v) { tr->setPosition(v); }, to, duration);
}
// Only x is driven, so y and z stay free for other tweens or game code.
Tween DOMoveX(Transform& t, float to, float duration) {
  return Axis(t, &Transform::position, &Transform::setPosition, &Vector3::x, to, duration);
}
Tween DOMoveY(Transform& t, float to, float duration) {
  return Axis(t, &Transform::position, &Transform::setPosition, &Vector3::y, to, duration);
}
Tween DOMoveZ(Transform& t, float to, float duration) {
  return Axis(t, &Transform::position, &Transform::setPosition, &Vector3::z, to, duration);
}
Tween DOLocalMove(Transform& t, const Vector3& to, float duration) {
  Transform* tr = &t;
  return Vec(
      t, [tr] { return tr->localPosition(); }, [tr](Vector3 v) { tr->setLocalPosition(v); }, to,
      duration);
}
// Drives x in the parent's space, so the motion follows a parent that moves.
Tween DOLocalMoveX(Transform& t, float to, float duration) {
  return Axis(t, &Transform::localPosition, &Transform::setLocalPosition, &Vector3::x, to,
              duration);
}
Tween DOLocalMoveY(Transform& t, float to, float duration) {
  return Axis(t, &Transform::localPosition, &Transform::setLocalPosition, &Vector3::y, to,
              duration);
}
Tween DOLocalMoveZ(Transform& t, float to, float duration) {
  return Axis(t, &Transform::localPosition, &Transform::setLocalPosition, &Vector3::z, to,
              duration);
}

Tween DOScale(Transform& t, const Vector3& to, float duration) {
  Transform* tr = &t;
  return Vec(
      t, [tr] { return tr->localScale(); }, [tr](Vector3 v) { tr->setLocalScale(v); }, to,
      duration);
}
// One number for all axes: 2 becomes (2, 2, 2), so a non-uniform scale ends up uniform.
Tween DOScale(Transform& t, float to, float duration) {
  return DOScale(t, All(to), duration);
}
Tween DOScaleX(Transform& t, float to, float duration) {
  return Axis(t, &Transform::localScale, &Transform::setLocalScale, &Vector3::x, to, duration);
}
Tween DOScaleY(Transform& t, float to, float duration) {
  return Axis(t, &Transform::localScale, &Transform::setLocalScale, &Vector3::y, to, duration);
}
Tween DOScaleZ(Transform& t, float to, float duration) {
  return Axis(t, &Transform::localScale, &Transform::setLocalScale, &Vector3::z, to, duration);
}

// World space: the start is read from and written to rotation(), whatever the parent's rotation.
Tween DORotate(Transform& t, const Vector3& toEuler, float duration, RotateMode mode) {
  return Rotation(t, false, toEuler, duration, mode);
}
// Same modes as DORotate, but reading and writing the rotation relative to the parent.
Tween DOLocalRotate(Transform& t, const Vector3& toEuler, float duration, RotateMode mode) {
  return Rotation(t, true, toEuler, duration, mode);
}

// With duration 0.5 and vibrato 10 the path has 5 points: the full punch, three weaker swings, and
// zero.
Tween DOPunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
  return Punch(t, Channel::Position, punch, duration, vibrato, elasticity);
}
Tween DOPunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
  return Punch(t, Channel::Rotation, punch, duration, vibrato, elasticity);
}
// The punch is added to the scale and not multiplied: scale 1 with punch 0.2 peaks at 1.2, and
// scale 3 at 3.2.
Tween DOPunchScale(Transform& t, const Vector3& punch, float duration, int vibrato,
                   float elasticity) {
  return Punch(t, Channel::Scale, punch, duration, vibrato, elasticity);
}
// Strength applies per axis, so a zero component keeps that axis still. Mind the argument order:
// duration comes first here, but strength comes first in the Shake helper.
Tween DOShakePosition(Transform& t, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut) {
  return Shake(t, Channel::Position, strength, duration, vibrato, randomness, fadeOut);
}
// The single strength goes to all three axes, z included; a flat shake needs the Vector3 overload
// with z = 0.
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(t, Channel::Position, All(strength), duration, vibrato, randomness, fadeOut);
}
// Strength is in degrees per Euler axis.
Tween DOShakeRotation(Transform& t, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool fadeOut) {
  return Shake(t, Channel::Rotation, strength, duration, vibrato, randomness, fadeOut);
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(t, Channel::Rotation, All(strength), duration, vibrato, randomness, fadeOut);
}
Tween DOShakeScale(Transform& t, float duration, const Vector3& strength, int vibrato,
                   float randomness, bool fadeOut) {
  return Shake(t, Channel::Scale, strength, duration, vibrato, randomness, fadeOut);
}
// Shakes the axes independently, so the shape distorts instead of growing and shrinking evenly.
Tween DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
  return Shake(t, Channel::Scale, All(strength), duration, vibrato, randomness, fadeOut);
}

// Tweens a number that belongs to no object. No target is set, so the caller has to keep the
// handle, or set a target or id, to stop it early.
Tween DOValue(float from, float to, float duration, std::function<void(float)> setter) {
  // Getter and setter share this float, which lives as long as either of them; a local variable
  // would be gone once the function returns.
  auto value = std::make_shared<float>(from);
  return Manager().To([value] { return *value; },
                      [value, setter = std::move(setter)](float v) {
                        *value = v;
                        if (setter) setter(v);
                      },
                      to, duration);
}

// The getter and setter may capture anything, but binding the target only covers that object's
// lifetime, so whatever they capture has to live at least as long.
Tween DOColor(const Object& target, std::function<Color()> getter,
              std::function<void(Color)> setter, const Color& to, float duration) {
  Tween tw = Manager().To(std::move(getter), std::move(setter), to, duration);
  tw.SetTarget(target);
  return tw;
}

Tween DOFade(const Object& target, std::function<Color()> getter, std::function<void(Color)> setter,
             float toAlpha, float duration) {
  // Both lambdas need the getter, so it is held in shared storage, which also means that any state
  // inside it is common to the two.
  auto get = std::make_shared<std::function<Color()>>(std::move(getter));
  Tween tw = Manager().To([get] { return (*get)().a; },
                          [get, setter = std::move(setter)](float a) {
                            // Reads the current colour on every write, so changes made to r, g and
                            // b during the fade survive: (1, 0, 0, 1) at alpha 0.5 becomes (1, 0,
                            // 0, 0.5).
                            Color c = (*get)();
                            c.a = a;
                            // Called without a test, unlike in DOValue, so the caller has to pass
                            // a callable setter.
                            setter(c);
                          },
                          toAlpha, duration);
  tw.SetTarget(target);
  return tw;
}

// Like DOValue, but the start is read through the caller's getter and the tween is bound to a
// target.
Tween DOFloat(const Object& target, std::function<float()> getter,
              std::function<void(float)> setter, float to, float duration) {
  Tween tw = Manager().To(std::move(getter), std::move(setter), to, duration);
  tw.SetTarget(target);
  return tw;
}

// Takes any Object, so it also reaches colour and float tweens that were bound to something other
// than a transform.
int DOKill(const Object& target, bool complete) {
  return Manager().Kill(target, complete);
}
int DOComplete(const Object& target) {
  return Manager().Complete(target);
}
int DOPause(const Object& target) {
  return Manager().Pause(target);
}
int DOPlay(const Object& target) {
  return Manager().Play(target);
}
int DORestart(const Object& target) {
  return Manager().Restart(target);
}
// Available only as this free function; DOTween has no static counterpart.
int DOPlayBackwards(const Object& target) {
  return Manager().PlayBackwards(target);
}

}  // namespace engine
