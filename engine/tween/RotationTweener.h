#pragma once

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A rotation tween to Euler angles (degrees) in one of the rotate modes:
// - Fast: the shortest way to the end rotation;
// - FastBeyond360: through the Euler angles themselves, so turns of more than 360 degrees happen;
// - LocalAxisAdd / WorldAxisAdd: adds the angles on the local or world axes (always relative).
class RotationTweener : public TweenCore {
 public:
  using Getter = std::function<Quaternion()>;
  using Setter = std::function<void(const Quaternion&)>;

  RotationTweener(Getter getter, Setter setter, Vector3 endEuler, float seconds, RotateMode mode);

 protected:
  void Startup() override;
  void Apply(double pos, int loopIndex, Fire fire) override;
  void Release() override;

 private:
  Getter getter_;
  Setter setter_;
  Vector3 endArg_;
  RotateMode mode_;
  Quaternion startQ_, endQ_;
  Vector3 startEuler_, changeEuler_;
  Vector3 stepAxis_ = Vector3::up();  // Fast: the shortest turn from start to end
  float stepAngle_ = 0;
};

}  // namespace engine
