/*
 * Turns elapsed time into loop positions, applied values and callbacks. Tick drives top-level
 * tweens and GotoSequenced drives nested ones; both end in GotoTotal, as do the jumps of Complete,
 * Restart, Rewind and Goto, which differ in the callbacks they let through. GotoTotal captures the
 * start values on its first run, applies the position, then reports steps, update and completion
 * in that order. A callback may kill the tween, so killed_ is tested again before work goes on.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Easing.h"

namespace engine {

namespace {
// Step callbacks fired at most per update when a tiny looping tween is jumped far ahead.
constexpr int kMaxStepCallbacks = 100;
}  // namespace

void TweenCore::SetTarget(const Object& target) {
  hasTarget_ = true;
  targetId_ = target.GetInstanceID();
  target_ = target.weak_from_this();
  // An object not owned by a shared_ptr gives an expired pointer here; its life is then not
  // tracked and TargetAlive stays true.
  trackTargetLife_ = !target_.expired();
}

bool TweenCore::TargetAlive() const {
  if (!trackTargetLife_) return true;
  auto locked = target_.lock();
  return locked && !locked->destroyed();
}

double TweenCore::TotalDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * std::max(1, loops);
}

float TweenCore::EasedAt(double pos, int loopIndex) const {
  if (duration <= 0) return (loopType == LoopType::Yoyo && loopIndex % 2 == 1) ? 0.0f : 1.0f;
  // Odd yoyo loops are mirrored: with duration 2, pos 0.5 of loop 1 is read at 1.5, progress 0.75.
  double p = (loopType == LoopType::Yoyo && loopIndex % 2 == 1) ? duration - pos : pos;
  return Easing::Evaluate(ease, static_cast<float>(p / duration));
}

bool TweenCore::Call(const std::function<void()>& fn, Fire fire) {
  if (fire == Fire::All && fn) {
    auto copy = fn;  // the callback may kill this tween, which drops the original
    copy();
  }
  // The result tells the caller whether to go on, also when nothing was fired.
  return !killed_;
}

void TweenCore::GotoTotal(double t, Fire fire) {
  if (killed_) return;
  if (!TargetAlive()) {
    KillSilently();
    return;
  }
  const bool finite = loops >= 0;
  const int count = finite ? std::max(1, loops) : -1;
  const double total = TotalDuration();
  t = std::max(0.0, t);
  const bool atEnd = finite && t >= total - kEpsilon;
  int loopIndex = 0;
  double pos = 0;
  if (atEnd) {
    t = total;
    loopIndex = count - 1;
    pos = duration;
  } else if (duration > 0) {
    // With three 2 s loops, t = 5 is loop 2 at pos 1. The end, t = 6, would give loop 3 at pos 0,
    // so it is handled above as loop 2 at pos 2.
    loopIndex = static_cast<int>(std::floor(t / duration));
    if (finite) loopIndex = std::min(loopIndex, count - 1);
    pos = std::clamp(t - static_cast<double>(loopIndex) * duration, 0.0, double(duration));
  }

  if (!startedUp_) {
    startedUp_ = true;
    Startup();
    if (killed_) return;
  }
  // Kept apart from startedUp_: a silent jump can capture the start values, and onStart still
  // fires on the first move with full callbacks.
  if (!startFired_ && fire == Fire::All) {
    startFired_ = true;
    if (!Call(onPlay, fire) || !Call(onStart, fire)) return;
  }

  const int before = completedLoops_;
  const int now = atEnd ? count : loopIndex;
  elapsed_ = t;
  completedLoops_ = now;
  Apply(pos, loopIndex, fire);
  if (killed_) return;
  // Moving backwards makes now smaller than before, so no step callbacks fire.
  for (int i = before; i < now && i - before < kMaxStepCallbacks; ++i)
    if (!Call(onStepComplete, fire)) return;
  if (!Call(onUpdate, fire)) return;

  if (!atEnd) {
    complete_ = false;
    return;
  }
  if (complete_) return;
  complete_ = true;
  if (!inSequence_) playing_ = false;
  if (fire != Fire::None && onComplete) {
    auto copy = onComplete;
    copy();
    if (killed_) return;
  }
  if (autoKill && !inSequence_) Kill(false);
}

void TweenCore::Tick(double dt) {
  if (killed_ || !playing_ || inSequence_) return;
  if (!TargetAlive()) {
    KillSilently();
    return;
  }
  if (delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay - kEpsilon) return;
    // Time beyond the delay goes to the tween: delay 1, 0.9 waited and dt 0.3 leave 0.2 to play.
    dt = std::max(0.0, delayElapsed_ - delay);
    delayElapsed_ = delay;
  }
  if (!backwards_) {
    GotoTotal(elapsed_ + dt, Fire::All);
    return;
  }
  double t = elapsed_ - dt;
  if (t > kEpsilon) {
    GotoTotal(t, Fire::All);
    return;
  }
  GotoTotal(0, Fire::All);
  if (killed_) return;
  playing_ = false;
  Call(onRewind, Fire::All);
}

void TweenCore::GotoSequenced(double local, Fire fire) {
  double t = local - delay;
  if (t < 0) {
    // Before its delay ends, a nested tween that never ran is left alone; one that did is put back
    // at its start.
    if (!startedUp_) return;
    t = 0;
  }
  GotoTotal(t, fire);
}

void TweenCore::Release() {
  onStart = onPlay = onPause = onUpdate = onStepComplete = onComplete = onKill = onRewind = nullptr;
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    Complete(false);
    // Completing already kills an autoKill tween, so onKill must not run a second time.
    if (killed_) return;
  }
  // Set before any callback, so that a nested Kill returns at once.
  killed_ = true;
  playing_ = false;
  auto onKillCopy = std::move(onKill);
  OnKilled(Fire::All);
  if (onKillCopy && TargetAlive()) onKillCopy();
  Release();
}

void TweenCore::KillSilently() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  OnKilled(Fire::None);
  Release();
}

void TweenCore::Complete(bool withCallbacks) {
  if (killed_ || loops < 0) return;
  delayElapsed_ = delay;
  backwards_ = false;
  GotoTotal(TotalDuration(), withCallbacks ? Fire::All : Fire::CompleteOnly);
}

void TweenCore::Pause() {
  if (killed_ || !playing_) return;
  playing_ = false;
  Call(onPause, Fire::All);
}

void TweenCore::Play() {
  if (killed_ || playing_) return;
  if (complete_ && !backwards_) return;
  playing_ = true;
  Call(onPlay, Fire::All);
}

void TweenCore::Restart(bool includeDelay) {
  if (killed_) return;
  backwards_ = false;
  // A tween that never started has no captured values to go back to. Afterwards startedUp_ and
  // startFired_ stay set, so onStart does not fire again.
  if (startedUp_) GotoTotal(0, Fire::None);
  if (killed_) return;
  OnRewound();
  complete_ = false;
  completedLoops_ = 0;
  delayElapsed_ = includeDelay ? 0 : delay;
  playing_ = true;
}

void TweenCore::Rewind() {
  if (killed_) return;
  backwards_ = false;
  playing_ = false;
  if (startedUp_) GotoTotal(0, Fire::None);
  if (killed_) return;
  OnRewound();
  complete_ = false;
  completedLoops_ = 0;
  delayElapsed_ = 0;
  Call(onRewind, Fire::All);
}

void TweenCore::Goto(double time, bool andPlay) {
  if (killed_) return;
  delayElapsed_ = delay;
  GotoTotal(time, Fire::All);
  if (killed_) return;
  playing_ = andPlay && !complete_;
}

void TweenCore::PlayForward() {
  if (killed_) return;
  backwards_ = false;
  if (!complete_) playing_ = true;
}

void TweenCore::PlayBackwards() {
  if (killed_) return;
  backwards_ = true;
  // At the very start there is nothing to play back, so playing_ keeps its value.
  if (elapsed_ > 0 || delayElapsed_ > 0) playing_ = true;
}

}  // namespace engine
