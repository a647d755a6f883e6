#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of nested tweens, intervals and callbacks, played as one tween (its own delay, ease,
// loops and callbacks). Nested tweens take their start values when the timeline first reaches
// them; their delays count as part of their place on the timeline. Endless nested loops play once.
// Incremental loops of a sequence play as restarts.
class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  void Append(const std::shared_ptr<TweenCore>& tween);
  void Join(const std::shared_ptr<TweenCore>& tween);
  void Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void Prepend(const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(std::function<void()> fn);
  void InsertCallback(double at, std::function<void()> fn);
  void PrependCallback(std::function<void()> fn);

 protected:
  void Apply(double pos, int loopIndex, Fire fire) override;
  void Release() override;
  void OnKilled(Fire fire) override;
  void OnRewound() override {
    position_ = -1;
    lastLoop_ = 0;
  }

 private:
  struct Entry {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    double lastLocal = -1;  // where the nested tween was last moved to
  };
  bool Adopt(const std::shared_ptr<TweenCore>& tween);
  void Place(Entry entry);
  void Shift(double seconds);
  void RunTo(double target, Fire fire);

  std::vector<Entry> entries_;  // sorted by start, insertion order among equal starts
  double lastPlacedAt_ = 0;     // start of the element added last (for Join)
  double position_ = -1;        // timeline position applied last; -1 before the first
  int lastLoop_ = 0;
};

}  // namespace engine
