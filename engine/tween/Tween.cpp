/*
 * Forwards calls on a handle to its tween core, which is locked for the length of the call.
 * Setters, From, Pause and Play go through With, which skips a killed core and returns the handle
 * for chaining. The other controls only lock, because the core's own methods return at once when
 * it is killed. Queries give false or zero once the core is gone, but a killed core that something
 * still holds keeps reporting its last times.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

namespace {
template <class T>
bool TryFrom(TweenCore& core, bool isRelative) {
  if (auto* v = dynamic_cast<ValueTweener<T>*>(&core)) {
    v->MakeFrom(isRelative);
    return true;
  }
  return false;
}
}  // namespace

template <class F>
Tween& Tween::With(F&& change) {
  // The locked pointer keeps the core alive while change runs, even if a callback fired by Pause
  // kills the tween. Skipping a killed core also keeps new callbacks out of one that has already
  // released its captures.
  if (auto c = core_.lock(); c && !c->killed()) change(*c);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  return With([&](TweenCore& c) { c.ease = ease; });
}
Tween& Tween::SetDelay(float seconds) {
  return With([&](TweenCore& c) { c.delay = std::max(0.0f, seconds); });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  return With([&](TweenCore& c) {
    // Any negative count becomes -1 and zero becomes one loop: -5 gives -1, 0 gives 1.
    c.loops = loops < 0 ? -1 : std::max(1, loops);
    c.loopType = type;
  });
}
Tween& Tween::SetRelative(bool isRelative) {
  return With([&](TweenCore& c) { c.relative = isRelative; });
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  return With([&](TweenCore& c) { c.unscaled = ignoreTimeScale; });
}
Tween& Tween::SetTarget(const Object& target) {
  return With([&](TweenCore& c) { c.SetTarget(target); });
}
Tween& Tween::SetId(int id) {
  return With([&](TweenCore& c) { c.id = id; });
}
Tween& Tween::SetAutoKill(bool autoKill) {
  return With([&](TweenCore& c) { c.autoKill = autoKill; });
}
Tween& Tween::From(bool isRelative) {
  return With([&](TweenCore& c) {
    // The chain stops at the first matching type. A core of no listed type is left unchanged, so a
    // new value type must be added here too.
    TryFrom<float>(c, isRelative) || TryFrom<Vector2>(c, isRelative) ||
        TryFrom<Vector3>(c, isRelative) || TryFrom<Color>(c, isRelative);
  });
}

Tween& Tween::OnStart(Callback fn) {
  return With([&](TweenCore& c) { c.onStart = std::move(fn); });
}
Tween& Tween::OnPlay(Callback fn) {
  return With([&](TweenCore& c) { c.onPlay = std::move(fn); });
}
Tween& Tween::OnPause(Callback fn) {
  return With([&](TweenCore& c) { c.onPause = std::move(fn); });
}
Tween& Tween::OnUpdate(Callback fn) {
  return With([&](TweenCore& c) { c.onUpdate = std::move(fn); });
}
Tween& Tween::OnStepComplete(Callback fn) {
  return With([&](TweenCore& c) { c.onStepComplete = std::move(fn); });
}
Tween& Tween::OnComplete(Callback fn) {
  return With([&](TweenCore& c) { c.onComplete = std::move(fn); });
}
Tween& Tween::OnKill(Callback fn) {
  return With([&](TweenCore& c) { c.onKill = std::move(fn); });
}
Tween& Tween::OnRewind(Callback fn) {
  return With([&](TweenCore& c) { c.onRewind = std::move(fn); });
}

Tween& Tween::Pause() {
  return With([&](TweenCore& c) { c.Pause(); });
}
Tween& Tween::Play() {
  return With([&](TweenCore& c) { c.Play(); });
}

void Tween::TogglePause() {
  if (auto c = core_.lock()) c->playing() ? c->Pause() : c->Play();
}
void Tween::Kill(bool complete) {
  if (auto c = core_.lock()) c->Kill(complete);
}
void Tween::Complete(bool withCallbacks) {
  if (auto c = core_.lock()) c->Complete(withCallbacks);
}
void Tween::Restart(bool includeDelay) {
  if (auto c = core_.lock()) c->Restart(includeDelay);
}
void Tween::Rewind() {
  if (auto c = core_.lock()) c->Rewind();
}
void Tween::Goto(float seconds, bool andPlay) {
  if (auto c = core_.lock()) c->Goto(seconds, andPlay);
}
void Tween::PlayForward() {
  if (auto c = core_.lock()) c->PlayForward();
}
void Tween::PlayBackwards() {
  if (auto c = core_.lock()) c->PlayBackwards();
}

bool Tween::IsActive() const {
  auto c = core_.lock();
  return c && !c->killed();
}
bool Tween::IsPlaying() const {
  auto c = core_.lock();
  return c && c->playing();
}
bool Tween::IsComplete() const {
  auto c = core_.lock();
  return c && c->complete();
}
bool Tween::IsBackwards() const {
  auto c = core_.lock();
  return c && c->backwards();
}
float Tween::Duration(bool includeLoops) const {
  auto c = core_.lock();
  if (!c) return 0;
  return static_cast<float>(includeLoops ? c->TotalDuration() : c->LoopDuration());
}
float Tween::Elapsed(bool includeLoops) const {
  auto c = core_.lock();
  if (!c) return 0;
  if (includeLoops || c->duration <= 0) return static_cast<float>(c->elapsed());
  // fmod gives the time within the current loop: 5 s of 2 s loops is 1. At the end, 6 s, it would
  // give 0, so a completed tween reports the full loop.
  return static_cast<float>(c->complete() ? c->duration : std::fmod(c->elapsed(), c->duration));
}
float Tween::ElapsedPercentage(bool includeLoops) const {
  float d = Duration(includeLoops);
  // Endless loops have an infinite total, so the fraction is taken of the current loop instead.
  if (!std::isfinite(d)) d = Duration(false), includeLoops = false;
  return d > 0 ? std::clamp(Elapsed(includeLoops) / d, 0.0f, 1.0f) : (IsComplete() ? 1.0f : 0.0f);
}
int Tween::CompletedLoops() const {
  auto c = core_.lock();
  return c ? c->completedLoops() : 0;
}
float Tween::Delay() const {
  auto c = core_.lock();
  return c ? c->delay : 0;
}

bool Tween::operator==(const Tween& o) const {
  // Compares ownership, not locked pointers, so handles to different expired tweens stay unequal.
  // Two empty handles are equal.
  return !core_.owner_before(o.core_) && !o.core_.owner_before(core_);
}

}  // namespace engine
