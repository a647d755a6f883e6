#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

// A handle to a sequence: tweens, intervals and callbacks on one timeline, played as one tween.
// A tween added to a sequence is run by it from then on (its own delay counts as part of its place,
// endless loops play once); add tweens before the sequence first runs.
//
//   Sequence s = DOTween::Sequence();
//   s.Append(DOScale(t, 1.2f, 0.2f)).Append(DOScale(t, 1.0f, 0.2f)).AppendInterval(1).SetLoops(-1);
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceCore>& core);

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the element added last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atPosition, const Tween& tween);
  // At the start; everything else moves later by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback fn);
  Sequence& InsertCallback(float atPosition, Callback fn);
  Sequence& PrependCallback(Callback fn);

  // The tween settings, returning the sequence for chaining.
  Sequence& SetEase(Ease ease) { return Chain(Tween::SetEase(ease)); }
  Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Chain(Tween::SetLoops(loops, type));
  }
  Sequence& SetUpdate(bool ignoreTimeScale) { return Chain(Tween::SetUpdate(ignoreTimeScale)); }
  Sequence& SetUpdate(UpdateType type, bool ignoreTimeScale = false) {
    return Chain(Tween::SetUpdate(type, ignoreTimeScale));
  }
  Sequence& SetTarget(const Object& target) { return Chain(Tween::SetTarget(target)); }
  Sequence& SetLink(const Object& target) { return Chain(Tween::SetLink(target)); }
  Sequence& SetId(int id) { return Chain(Tween::SetId(id)); }
  Sequence& SetAutoKill(bool autoKill) { return Chain(Tween::SetAutoKill(autoKill)); }
  Sequence& OnStart(Callback fn) { return Chain(Tween::OnStart(std::move(fn))); }
  Sequence& OnPlay(Callback fn) { return Chain(Tween::OnPlay(std::move(fn))); }
  Sequence& OnPause(Callback fn) { return Chain(Tween::OnPause(std::move(fn))); }
  Sequence& OnUpdate(Callback fn) { return Chain(Tween::OnUpdate(std::move(fn))); }
  Sequence& OnStepComplete(Callback fn) { return Chain(Tween::OnStepComplete(std::move(fn))); }
  Sequence& OnComplete(Callback fn) { return Chain(Tween::OnComplete(std::move(fn))); }
  Sequence& OnKill(Callback fn) { return Chain(Tween::OnKill(std::move(fn))); }
  Sequence& OnRewind(Callback fn) { return Chain(Tween::OnRewind(std::move(fn))); }
  Sequence& Pause() { return Chain(Tween::Pause()); }
  Sequence& Play() { return Chain(Tween::Play()); }

 private:
  Sequence& Chain(Tween&) { return *this; }
  std::shared_ptr<SequenceCore> sequence() const;
};

}  // namespace engine
