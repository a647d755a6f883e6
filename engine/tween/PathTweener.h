#pragma once

#include <functional>
#include <random>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A tween through offsets from the start value, one after the other, ending back at the start: the
// shape of shakes and punches. The setter receives the start value plus the current offset.
class PathTweener : public TweenCore {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3& start, const Vector3& offset)>;

  PathTweener(Getter getter, Setter setter, std::vector<Vector3> offsets, float seconds);

  // Offsets of a shake: `vibrato` points per second in random directions (each within `randomness`
  // degrees of the reverse of the previous one), fading to nothing when fadeOut, then zero.
  static std::vector<Vector3> ShakeOffsets(float seconds, const Vector3& strength, int vibrato,
                                           float randomness, bool fadeOut, std::mt19937& random);
  // Offsets of a punch: towards `punch`, then back and forth with `elasticity`, dying down, then
  // zero.
  static std::vector<Vector3> PunchOffsets(float seconds, const Vector3& punch, int vibrato,
                                           float elasticity);

 protected:
  void Startup() override;
  void Apply(double pos, int loopIndex, Fire fire) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  std::vector<Vector3> offsets_;  // the path starts at zero and visits each in turn
  std::vector<float> ends_;       // where each segment ends, 0..1
  Vector3 start_;
};

}  // namespace engine
