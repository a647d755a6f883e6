/*
 * Forwards static tween calls to whichever manager is current when the call is made, so no tween
 * state is kept here. Shake and Punch do more than forward: they compute a list of offsets first,
 * then register a PathTweener that adds those offsets to the property's start value and is bound
 * to the given target. To and DelayedCall bind no target here, so a caller who wants to control
 * such a tween through an object has to call SetTarget on the returned handle.
 */
#include "engine/tween/DOTween.h"

#include <memory>

#include "engine/tween/PathTweener.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Looked up on every call and not cached, so that calls follow a change of the current manager.
TweenManager& Manager() {
  return TweenManager::Current();
}
}  // namespace

Sequence DOTween::Sequence() {
  return Manager().NewSequence();
}

Tween DOTween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration) {
  return Manager().To(std::move(getter), std::move(setter), end, duration);
}
Tween DOTween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration) {
  return Manager().To(std::move(getter), std::move(setter), end, duration);
}
Tween DOTween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration) {
  return Manager().To(std::move(getter), std::move(setter), end, duration);
}
Tween DOTween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration) {
  return Manager().To(std::move(getter), std::move(setter), end, duration);
}

namespace {
Tween PathOf(const Object& target, std::function<Vector3()> getter,
             std::function<void(Vector3)> setter, std::vector<Vector3> offsets, float duration) {
  // PathTweener hands over start and offset separately, while a plain property needs their sum:
  // start (10, 0, 0) with offset (0, 5, 0) writes (10, 5, 0). The test matters because calling an
  // empty std::function throws.
  PathTweener::Setter set = [setter = std::move(setter)](const Vector3& start,
                                                         const Vector3& offset) {
    if (setter) setter(start + offset);
  };
  Tween t = Manager().Add(std::make_shared<PathTweener>(std::move(getter), std::move(set),
                                                        std::move(offsets), duration));
  t.SetTarget(target);
  return t;
}
}  // namespace

Tween DOTween::Shake(const Object& target, std::function<Vector3()> getter,
                     std::function<void(Vector3)> setter, float duration, const Vector3& strength,
                     int vibrato, float randomness, bool fadeOut) {
  // The generator is the manager's own, taken by reference, so each shake advances it. The offsets
  // are drawn now, not when the tween starts, so loops of one shake retrace the same path.
  auto offsets = PathTweener::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut,
                                           Manager().random());
  return PathOf(target, std::move(getter), std::move(setter), std::move(offsets), duration);
}

Tween DOTween::Punch(const Object& target, std::function<Vector3()> getter,
                     std::function<void(Vector3)> setter, const Vector3& punch, float duration,
                     int vibrato, float elasticity) {
  // Uses no random numbers: equal arguments give equal paths.
  auto offsets = PathTweener::PunchOffsets(duration, punch, vibrato, elasticity);
  return PathOf(target, std::move(getter), std::move(setter), std::move(offsets), duration);
}

Tween DOTween::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  return Manager().DelayedCall(delay, std::move(fn), ignoreTimeScale);
}

int DOTween::Kill(const Object& target, bool complete) {
  return Manager().Kill(target, complete);
}
int DOTween::Kill(int id, bool complete) {
  return Manager().KillById(id, complete);
}
int DOTween::KillAll(bool complete) {
  return Manager().KillAll(complete);
}
int DOTween::Complete(const Object& target) {
  return Manager().Complete(target);
}
int DOTween::Pause(const Object& target) {
  return Manager().Pause(target);
}
int DOTween::Play(const Object& target) {
  return Manager().Play(target);
}
int DOTween::Restart(const Object& target) {
  return Manager().Restart(target);
}
bool DOTween::IsTweening(const Object& target, bool alsoCheckPlaying) {
  return Manager().IsTweening(target, alsoCheckPlaying);
}

}  // namespace engine
