#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class SequenceCore;
class TweenManager;

// The state and timing of one tween or sequence: delay, loops, play direction, callbacks and the
// target it belongs to. Game code holds it through a Tween handle; TweenManager runs it.
//
// Time: a tween's elapsed time is the engine time that passed since it was created (scaled, or
// unscaled after SetUpdate(true)), minus its delay. It completes in the first frame whose time
// reaches its end; that frame sets the final value exactly and fires OnComplete once.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  static constexpr int kNoId = -9999;
  // Tolerance of the end test, so that frame times that add up to the duration in float steps end
  // the tween in that frame and not one frame later.
  static constexpr double kEpsilon = 1e-5;

  enum class Fire { All, CompleteOnly, None };

  virtual ~TweenCore() = default;

  // Settings.
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Unset;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaled = false;
  bool autoKill = true;
  int id = kNoId;

  std::function<void()> onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill,
      onRewind;

  void SetTarget(const Object& target);
  bool HasTarget() const { return hasTarget_; }
  std::int64_t TargetId() const { return targetId_; }
  // False once the target object has been destroyed; a tween without target is always alive.
  bool TargetAlive() const;

  // State.
  bool killed() const { return killed_; }
  bool playing() const { return playing_ && !killed_; }
  bool complete() const { return complete_; }
  bool backwards() const { return backwards_; }
  bool sequenced() const { return inSequence_; }
  double elapsed() const { return elapsed_; }
  int completedLoops() const { return completedLoops_; }
  double LoopDuration() const { return duration; }
  // Duration of all loops; infinity for endless loops.
  double TotalDuration() const;

  // Control (no effect on a killed tween).
  void Kill(bool complete = false);
  // Kills without any callback (a destroyed target, or the run ending).
  void KillSilently();
  void Complete(bool withCallbacks = false);
  void Pause();
  void Play();
  void Restart(bool includeDelay = true);
  void Rewind();
  void Goto(double time, bool andPlay);
  void PlayForward();
  void PlayBackwards();

  // Host side: advances a top-level tween by dt seconds of its time.
  void Tick(double dt);
  // Sequence side: moves a nested tween to `local` seconds after its insertion point.
  void GotoSequenced(double local, Fire fire);
  double SequencedSpan() const { return delay + TotalDuration(); }

 protected:
  // Captures the start values the first time the tween runs (after its delay).
  virtual void Startup() {}
  // Sets the target to position `pos` (0..duration) of loop `loopIndex`.
  virtual void Apply(double pos, int loopIndex, Fire fire) = 0;
  // Drops setters and callbacks once the tween is killed, so that captures are released.
  virtual void Release();
  virtual void OnKilled(Fire fire) {}
  // Called after a rewind or restart has moved the tween back to its start.
  virtual void OnRewound() {}
  // Eased progress 0..1 at `pos` of loop `loopIndex` (a yoyo loop of odd index runs backwards).
  float EasedAt(double pos, int loopIndex) const;
  int IncrementsAt(int loopIndex) const {
    return loopType == LoopType::Incremental ? loopIndex : 0;
  }

 private:
  friend class SequenceCore;
  friend class TweenManager;
  void GotoTotal(double t, Fire fire);
  bool Call(const std::function<void()>& fn, Fire fire);

  bool hasTarget_ = false;
  bool trackTargetLife_ = false;
  std::int64_t targetId_ = 0;
  std::weak_ptr<const Object> target_;

  bool playing_ = true;
  bool backwards_ = false;
  bool startedUp_ = false;
  bool startFired_ = false;
  bool complete_ = false;
  bool killed_ = false;
  double delayElapsed_ = 0;
  double elapsed_ = 0;
  int completedLoops_ = 0;
  bool inSequence_ = false;  // owned and driven by a sequence

  // Engine time seen at the last tick (set by the manager).
  double lastScaled_ = 0;
  double lastUnscaled_ = 0;
};

}  // namespace engine
