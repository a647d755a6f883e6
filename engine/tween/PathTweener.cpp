/*
 * Moves a Vector3 along a list of offsets from its start value and back. The static builders
 * produce the lists for shakes and punches, and the constructor closes the path at zero and gives
 * each segment its share of the time. Startup captures the start value, and Apply then finds the
 * segment for the eased progress and interpolates inside it.
 */
#include "engine/tween/PathTweener.h"

#include <algorithm>

#include "engine/math/Quaternion.h"

namespace engine {

namespace {
// At least two points, because the builders divide by n - 1. For vibrato 10, 0.5 seconds give 5
// points and 0.05 seconds give 2.
int Points(float seconds, int vibrato) {
  return std::max(2, static_cast<int>(vibrato * seconds));
}

// Draws from a cube and drops points outside the unit ball, which would favour the corners, and
// points too near zero to normalise well. The fallback keeps the loop bounded.
Vector3 RandomUnit(std::mt19937& random) {
  std::uniform_real_distribution<float> d(-1.0f, 1.0f);
  for (int i = 0; i < 16; ++i) {
    Vector3 v{d(random), d(random), d(random)};
    if (v.sqrMagnitude() > 1e-4f && v.sqrMagnitude() <= 1.0f) return v.normalized();
  }
  return Vector3::right();
}
}  // namespace

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector3> offsets, float seconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), offsets_(std::move(offsets)) {
  duration = seconds > 0 ? seconds : 0;
  if (offsets_.empty() || !(offsets_.back() == Vector3::zero()))
    offsets_.push_back(Vector3::zero());
  // Later segments last longer, so that the motion slows as it dies down.
  float sum = 0;
  // Segment i weighs i + 1: three offsets sum to 6 and end at 1/6, 1/2 and 1.
  for (std::size_t i = 0; i < offsets_.size(); ++i) sum += static_cast<float>(i + 1);
  float acc = 0;
  for (std::size_t i = 0; i < offsets_.size(); ++i) {
    acc += static_cast<float>(i + 1) / sum;
    ends_.push_back(acc);
  }
  // Removes rounding error from the running sum.
  ends_.back() = 1.0f;
  ease = Ease::Linear;
}

std::vector<Vector3> PathTweener::ShakeOffsets(float seconds, const Vector3& strength, int vibrato,
                                               float randomness, bool fadeOut,
                                               std::mt19937& random) {
  int n = Points(seconds, vibrato);
  std::uniform_real_distribution<float> angle(-randomness, randomness);
  std::vector<Vector3> out;
  Vector3 dir = RandomUnit(random);
  for (int i = 0; i < n - 1; ++i) {
    if (i > 0) dir = Quaternion::AngleAxis(angle(random), RandomUnit(random)) * (-dir);
    float decay = fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.0f;
    out.push_back(Vector3::Scale(dir, strength) * decay);
  }
  out.push_back(Vector3::zero());
  return out;
}

std::vector<Vector3> PathTweener::PunchOffsets(float seconds, const Vector3& punch, int vibrato,
                                               float elasticity) {
  int n = Points(seconds, vibrato);
  float back = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vector3> out;
  for (int i = 0; i < n - 1; ++i) {
    // With n = 5 and elasticity 0.5, point 1 has decay 0.75 and lands at -0.375 of the punch.
    float decay = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
    if (i == 0)
      out.push_back(punch);
    else if (i % 2 == 1)
      out.push_back(-punch * (back * decay));
    else
      out.push_back(punch * decay);
  }
  out.push_back(Vector3::zero());
  return out;
}

void PathTweener::Startup() {
  if (getter_) start_ = getter_();
}

void PathTweener::Apply(double pos, int loopIndex, Fire) {
  if (!setter_) return;
  float e = EasedAt(pos, loopIndex);
  // The path starts and ends at the start value, so both ends write it exactly, as do eases that
  // overshoot the 0..1 range.
  if (e >= 1.0f || e <= 0.0f) {
    setter_(start_, Vector3::zero());
    return;
  }
  std::size_t i = 0;
  while (i + 1 < ends_.size() && e > ends_[i]) ++i;
  // With three offsets and e = 0.75, i is 2, the segment runs from 0.5 to 1 and t is 0.5.
  float segStart = i == 0 ? 0.0f : ends_[i - 1];
  Vector3 from = i == 0 ? Vector3::zero() : offsets_[i - 1];
  float span = ends_[i] - segStart;
  float t = span > 0 ? (e - segStart) / span : 1.0f;
  setter_(start_, Vector3::LerpUnclamped(from, offsets_[i], t));
}

void PathTweener::Release() {
  TweenCore::Release();
  getter_ = nullptr;
  setter_ = nullptr;
}

}  // namespace engine
