/*
 * Keeps a sorted list of nested tweens and callbacks and plays them as one tween. The building
 * methods take over a tween through Adopt and insert it through Place, which also extends the
 * duration. While playing, Apply turns progress into a timeline position and handles loop changes,
 * and RunTo sweeps from the last position to the new one, moving children and firing callbacks on
 * the way. Callbacks can kill the sequence in the middle of a sweep, so the code checks killed()
 * before it touches the entries again.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/tween/Easing.h"

namespace engine {

// Refuses null, killed or already nested tweens and the sequence itself. An endless tween is cut
// to one loop here, before Place measures its span, since the timeline needs a finite length.
bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween->killed() || tween->inSequence_ || tween.get() == this) return false;
  tween->inSequence_ = true;
  tween->playing_ = true;
  if (tween->loops < 0) tween->loops = 1;
  return true;
}

void SequenceCore::Place(Entry entry) {
  // upper_bound finds the place after equal starts, which keeps insertion order among them.
  auto it = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                             [](double at, const Entry& e) { return at < e.at; });
  double end = entry.at + (entry.tween ? entry.tween->SequencedSpan() : 0.0);
  duration = static_cast<float>(std::max<double>(duration, end));
  // Callbacks count too: a Join after AppendCallback starts at the callback's time. Intervals have
  // no entry and leave this unchanged.
  lastPlacedAt_ = entry.at;
  entries_.insert(it, std::move(entry));
}

void SequenceCore::Shift(double seconds) {
  for (auto& e : entries_) e.at += seconds;
  duration = static_cast<float>(duration + seconds);
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  if (Adopt(tween)) Place({duration, tween, nullptr});
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  if (Adopt(tween)) Place({lastPlacedAt_, tween, nullptr});
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (Adopt(tween)) Place({std::max(0.0, at), tween, nullptr});
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
  // Adopt comes first because it may change the loop count, and with it the span to shift by.
  if (!Adopt(tween)) return;
  Shift(tween->SequencedSpan());
  Place({0, tween, nullptr});
}

void SequenceCore::AppendInterval(double seconds) {
  duration = static_cast<float>(duration + std::max(0.0, seconds));
}

void SequenceCore::PrependInterval(double seconds) {
  Shift(std::max(0.0, seconds));
}

void SequenceCore::AppendCallback(std::function<void()> fn) {
  if (fn) Place({duration, nullptr, std::move(fn)});
}

void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
  if (fn) Place({std::max(0.0, at), nullptr, std::move(fn)});
}

void SequenceCore::PrependCallback(std::function<void()> fn) {
  if (fn) Place({0, nullptr, std::move(fn)});
}

void SequenceCore::Apply(double pos, int loopIndex, Fire fire) {
  const Fire inner = fire == Fire::All ? Fire::All : Fire::None;
  const bool yoyo = loopType == LoopType::Yoyo;
  // Odd yoyo loops run backwards, so they finish at 0 and not at the duration.
  if (loopIndex > lastLoop_) {
    // Finish the loop that ended, then start the new one from the beginning (or turn round).
    RunTo((yoyo && lastLoop_ % 2 == 1) ? 0.0 : static_cast<double>(duration), inner);
    if (killed()) return;
    if (!yoyo) {
      // Rewinds the children silently, then sets the position before 0 so that a callback at time
      // 0 counts as ahead again.
      RunTo(0, Fire::None);
      position_ = -1;
    }
  }
  lastLoop_ = loopIndex;
  double local = pos;
  if (duration > 0) local = static_cast<double>(EasedAt(pos, loopIndex)) * duration;
  RunTo(local, inner);
}

void SequenceCore::RunTo(double target, Fire fire) {
  const double prev = position_;
  const bool forward = target >= prev;
  position_ = target;
  const std::size_t n = entries_.size();
  for (std::size_t k = 0; k < n && !killed(); ++k) {
    // Going backwards visits entries in reverse, so where two children write the same property the
    // earlier one has the last word.
    Entry& e = entries_[forward ? k : n - 1 - k];
    if (e.callback) {
      // Each callback fires once as the position sweeps past it, with the tolerance of the end
      // test, so that it comes in the same frame as the end of the tween before it.
      const double eps = kEpsilon;
      // The start of the sweep is excluded and its end included: going from 1.0 to 1.5 fires a
      // callback at 1.5, and the next sweep from 1.5 skips it.
      bool crossed = forward ? (prev + eps < e.at && e.at <= target + eps)
                             : (target - eps <= e.at && e.at < prev - eps);
      if (crossed && fire == Fire::All) {
        // The copy keeps the function alive if running it kills the sequence and clears the
        // entries.
        auto copy = e.callback;
        copy();
      }
      continue;
    }
    auto child = e.tween;  // a callback may kill this sequence and drop its entries
    if (child->killed()) continue;
    double local = target - e.at;
    // A child not yet reached is left alone, so that it reads its start value only when its turn
    // comes.
    if (local < 0 && !child->startedUp_) continue;
    // A child at 1 with span 0.5 is clamped to 0.5 when the target is 2; on the next sweep the
    // value is unchanged and the child is skipped.
    local = std::clamp(local, 0.0, child->SequencedSpan());
    if (local == e.lastLocal) continue;
    // Stored before the child moves, because its callbacks may destroy this entry.
    e.lastLocal = local;
    child->GotoSequenced(local, fire);
  }
}

void SequenceCore::OnKilled(Fire fire) {
  // Works on a copy, since callbacks of the killed children could change the list.
  auto entries = entries_;
  for (auto& e : entries) {
    if (!e.tween) continue;
    if (fire == Fire::None)
      e.tween->KillSilently();
    else
      e.tween->Kill(false);
  }
}

void SequenceCore::Release() {
  TweenCore::Release();
  entries_.clear();
}

}  // namespace engine
