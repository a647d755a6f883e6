#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenCore;

// A handle to a running tween (or sequence). Handles are weak and safe to keep: once the tween has
// been killed (or has completed and killed itself) every call does nothing and IsActive() is false.
// Setters return the handle, so calls chain:
//
//   DOMove(transform(), {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//
// A tween with a target (every transform shortcut sets its transform; SetTarget for others) stops
// by itself, without calling its setter or callbacks, once the target object is destroyed. A
// callback that uses a behaviour should set that behaviour (or its object) as target.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // loops: -1 for endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is added to the start value.
  Tween& SetRelative(bool isRelative = true);
  // true: runs on unscaled time (ignores the time scale).
  Tween& SetUpdate(bool ignoreTimeScale);
  Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
    return SetUpdate(ignoreTimeScale);
  }
  Tween& SetTarget(const Object& target);
  Tween& SetLink(const Object& target) { return SetTarget(target); }
  Tween& SetId(int id);
  // false: the tween stays (paused at its end) after completing, for Restart or Rewind.
  Tween& SetAutoKill(bool autoKill);
  // A tween of a value: play from `value` (or current + value when relative) to the current value.
  Tween& From(bool isRelative = false);

  Tween& OnStart(Callback fn);
  Tween& OnPlay(Callback fn);
  Tween& OnPause(Callback fn);
  Tween& OnUpdate(Callback fn);
  Tween& OnStepComplete(Callback fn);
  Tween& OnComplete(Callback fn);
  Tween& OnKill(Callback fn);
  Tween& OnRewind(Callback fn);

  Tween& Pause();
  Tween& Play();
  void TogglePause();
  // complete: jump to the end first (OnComplete fires).
  void Kill(bool complete = false);
  // Jumps to the end (no effect on endless loops). OnComplete fires; nested callbacks of a sequence
  // only when withCallbacks.
  void Complete(bool withCallbacks = false);
  void Restart(bool includeDelay = true);
  void Rewind();
  void Goto(float seconds, bool andPlay = false);
  void PlayForward();
  void PlayBackwards();

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  float Delay() const;

  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const;
  std::shared_ptr<TweenCore> core() const { return core_.lock(); }

 protected:
  std::weak_ptr<TweenCore> core_;

 private:
  template <class F>
  Tween& With(F&& change);
};

}  // namespace engine
