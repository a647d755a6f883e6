/*
 * Implements the handle through which callers build a timeline; the timeline itself lives in
 * SequenceCore. Each building call looks up the core, forwards to it if it is still alive, and
 * returns the handle for chaining. On an empty handle or a killed sequence the calls do nothing,
 * so chains need no checks.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core)
    : Tween(std::static_pointer_cast<TweenCore>(core)) {}

// The cast is unchecked and relies on the constructor accepting nothing but a SequenceCore. The
// returned pointer keeps the core alive for the duration of the call.
std::shared_ptr<SequenceCore> Sequence::sequence() const {
  auto c = std::static_pointer_cast<SequenceCore>(core_.lock());
  return c && !c->killed() ? c : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto s = sequence()) s->Append(tween.core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto s = sequence()) s->Join(tween.core());
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  if (auto s = sequence()) s->Insert(atPosition, tween.core());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  if (auto s = sequence()) s->Prepend(tween.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = sequence()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto s = sequence()) s->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
  // If the sequence is gone, fn is dropped without being called.
  if (auto s = sequence()) s->AppendCallback(std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback fn) {
  if (auto s = sequence()) s->InsertCallback(atPosition, std::move(fn));
  return *this;
}

Sequence& Sequence::PrependCallback(Callback fn) {
  if (auto s = sequence()) s->PrependCallback(std::move(fn));
  return *this;
}

}  // namespace engine
