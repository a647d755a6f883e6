#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Clock;
class FrameLoop;
class TweenCore;

// Runs the tweens of one run on engine time. The run's manager (Current()) is made on first use and
// ticks after Update and the routines of every frame. A tween is timed from the engine time at its
// creation: one made before a frame counts that frame's whole time, one made during Update (or in
// a callback of another tween) starts in that frame at its start value.
class TweenManager {
 public:
  // Attaches to the current run when there is one: its clock, ticked by its frame loop.
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current run's manager (Process::Current().Get<TweenManager>()).
  static TweenManager& Current();

  // The clock that times the tweens (the run's clock for Current()).
  void SetClock(const Clock* clock) { clock_ = clock; }
  // Advances every tween to the clock's time.
  void Tick();

  // Registers a tween made by hand; the manager runs it from now on.
  Tween Add(const std::shared_ptr<TweenCore>& core);
  Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
           float duration);
  Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
           float duration);
  Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
           float duration);
  Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
           float duration);
  engine::Sequence NewSequence();
  // A call after `delay` seconds (a tween with no value).
  Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

  // By target (top-level tweens whose target is `target`); each returns how many it touched.
  int Kill(const Object& target, bool complete = false);
  int Complete(const Object& target);
  int Pause(const Object& target);
  int Play(const Object& target);
  int Restart(const Object& target);
  int PlayBackwards(const Object& target);
  // Whether the target has a live tween (and, when alsoCheckPlaying, one that is playing).
  bool IsTweening(const Object& target, bool alsoCheckPlaying = false) const;
  int KillById(int id, bool complete = false);
  int KillAll(bool complete = false);
  // Tweens alive (not killed), playing or not.
  int ActiveCount() const;

  // The random source of shakes (fixed seed, so that runs repeat).
  std::mt19937& random() { return random_; }

 private:
  template <class Fn>
  int ForTarget(const Object& target, Fn&& fn);
  void Sweep();

  std::vector<std::shared_ptr<TweenCore>> tweens_;
  const Clock* clock_ = nullptr;
  FrameLoop* loop_ = nullptr;
  int systemId_ = 0;
  bool ticking_ = false;
  std::mt19937 random_{0x5eedf1u};
};

}  // namespace engine
