/*
 * Keeps the list of running tweens and advances them by the clock. The To overloads, NewSequence
 * and DelayedCall build a core and pass it to Add, which stamps it with the current time; Tick
 * later measures each step from that stamp. Killed tweens and those taken over by a sequence stay
 * listed until the Sweep after a tick, so the other methods skip them. Bulk operations walk a copy
 * of the list, because callbacks may change it.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTweener.h"

namespace engine {

namespace {
// A tween of nothing: only its delay and callbacks matter.
class EmptyTweener : public TweenCore {
 protected:
  // The duration stays 0, so the first move after the delay is already the end and fires
  // onComplete.
  void Apply(double, int, Fire) override {}
};
}  // namespace

TweenManager::TweenManager() {
  if (!Process::Running()) return;
  Process& p = Process::Current();
  clock_ = &p.clock();
  loop_ = &p.loop();
  systemId_ = loop_->AddSystem(FramePhase::AfterUpdate, [this] { Tick(); });
}

TweenManager::~TweenManager() {
  // The registered system captures this, so it must be gone before the manager is.
  if (loop_) loop_->RemoveSystem(systemId_);
  auto all = std::move(tweens_);
  for (auto& t : all) t->KillSilently();
}

TweenManager& TweenManager::Current() {
  return Process::Current().Get<TweenManager>();
}

void TweenManager::Tick() {
  // Without a clock nothing advances. The ticking_ test stops a callback from starting a second
  // pass inside this one.
  if (!clock_ || ticking_) return;
  ticking_ = true;
  const double scaled = clock_->time();
  const double unscaled = clock_->unscaledTime();
  // By index: callbacks may add tweens, which then start in this frame.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // A copy, because a callback that adds a tween may reallocate the vector.
    std::shared_ptr<TweenCore> t = tweens_[i];
    double dt = t->unscaled ? unscaled - t->lastUnscaled_ : scaled - t->lastScaled_;
    // Both stamps move on even for a paused tween, so resuming it or switching its time scale
    // setting causes no jump. From stamp 10 to clock 10.25, dt is 0.25.
    t->lastScaled_ = scaled;
    t->lastUnscaled_ = unscaled;
    if (t->killed() || t->sequenced()) continue;
    t->Tick(dt);
  }
  ticking_ = false;
  // Erasing only after the loop keeps its indices valid.
  Sweep();
}

void TweenManager::Sweep() {
  std::erase_if(tweens_, [](const auto& t) { return t->killed() || t->sequenced(); });
}

Tween TweenManager::Add(const std::shared_ptr<TweenCore>& core) {
  if (!core) return {};
  if (clock_) {
    core->lastScaled_ = clock_->time();
    core->lastUnscaled_ = clock_->unscaledTime();
  }
  tweens_.push_back(core);
  return Tween(core);
}

// The overloads cover the same four value types that Tween::From tries; a fifth needs adding in
// both places.
Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration) {
  return Add(
      std::make_shared<ValueTweener<float>>(std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                       Vector2 end, float duration) {
  return Add(
      std::make_shared<ValueTweener<Vector2>>(std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 end, float duration) {
  return Add(
      std::make_shared<ValueTweener<Vector3>>(std::move(getter), std::move(setter), end, duration));
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration) {
  return Add(
      std::make_shared<ValueTweener<Color>>(std::move(getter), std::move(setter), end, duration));
}

Sequence TweenManager::NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  Add(core);
  return Sequence(core);
}

Tween TweenManager::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  // Even with no delay, fn runs from a later step of the tween and not inside this call.
  Tween t = Add(std::make_shared<EmptyTweener>());
  t.SetDelay(delay).SetUpdate(ignoreTimeScale).SetEase(Ease::Linear).OnComplete(std::move(fn));
  return t;
}

template <class Fn>
int TweenManager::ForTarget(const Object& target, Fn&& fn) {
  const auto id = target.GetInstanceID();
  auto list = tweens_;  // a callback may add or kill tweens
  int n = 0;
  for (auto& t : list) {
    // Tested as each tween is reached, so one killed by an earlier callback is neither touched nor
    // counted.
    if (t->killed() || t->sequenced() || !t->HasTarget() || t->TargetId() != id) continue;
    fn(*t);
    // Counts calls, not effects: an already paused tween still counts in Pause, and an endless one
    // in Complete.
    ++n;
  }
  return n;
}

int TweenManager::Kill(const Object& target, bool complete) {
  return ForTarget(target, [complete](TweenCore& t) { t.Kill(complete); });
}
int TweenManager::Complete(const Object& target) {
  return ForTarget(target, [](TweenCore& t) { t.Complete(); });
}
int TweenManager::Pause(const Object& target) {
  return ForTarget(target, [](TweenCore& t) { t.Pause(); });
}
int TweenManager::Play(const Object& target) {
  return ForTarget(target, [](TweenCore& t) { t.Play(); });
}
int TweenManager::Restart(const Object& target) {
  return ForTarget(target, [](TweenCore& t) { t.Restart(); });
}
int TweenManager::PlayBackwards(const Object& target) {
  return ForTarget(target, [](TweenCore& t) { t.PlayBackwards(); });
}

bool TweenManager::IsTweening(const Object& target, bool alsoCheckPlaying) const {
  const auto id = target.GetInstanceID();
  for (auto& t : tweens_)
    if (!t->killed() && !t->sequenced() && t->HasTarget() && t->TargetId() == id &&
        (!alsoCheckPlaying || t->playing()))
      return true;
  return false;
}

// Tweens that were never given an id share kNoId, so passing that value kills all of those at top
// level.
int TweenManager::KillById(int id, bool complete) {
  auto list = tweens_;
  int n = 0;
  for (auto& t : list)
    if (!t->killed() && !t->sequenced() && t->id == id) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

int TweenManager::KillAll(bool complete) {
  // Tweens added by callbacks during the loop are not in the copy and survive.
  auto list = tweens_;
  int n = 0;
  for (auto& t : list)
    if (!t->killed() && !t->sequenced()) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->killed() && !t->sequenced()) ++n;
  return n;
}

}  // namespace engine
