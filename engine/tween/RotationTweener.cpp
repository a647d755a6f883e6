/*
 * Tweens a rotation between quaternions or through Euler angles, depending on the mode. Startup
 * reads the start rotation and works out the end and the change once; Apply scales that change by
 * the eased progress plus any loop increments. The relative flag is read in Startup, so it has to
 * be set before the tween first runs.
 */
#include "engine/tween/RotationTweener.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

RotationTweener::RotationTweener(Getter getter, Setter setter, Vector3 endEuler, float seconds,
                                 RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(endEuler), mode_(mode) {
  duration = seconds > 0 ? seconds : 0;
}

void RotationTweener::Startup() {
  if (!getter_) return;
  startQ_ = getter_();
  startEuler_ = startQ_.eulerAngles();
  switch (mode_) {
    case RotateMode::Fast: {
      endQ_ = relative ? startQ_ * Quaternion::Euler(endArg_) : Quaternion::Euler(endArg_);
      // The turn that, applied after the start on its local axes, gives the end: start * step =
      // end.
      Quaternion step = (startQ_.inverse() * endQ_).normalized();
      // q and -q are the same rotation, and the one with w >= 0 has the smaller angle, so a 270
      // degree turn becomes 90 degrees the other way.
      if (step.w < 0) step = {-step.x, -step.y, -step.z, -step.w};
      float half = std::acos(std::clamp(step.w, -1.0f, 1.0f));
      // Without a turn the sine is near zero and the axis would come from a division by it, hence
      // the fixed axis and zero angle.
      float s = std::sin(half);
      stepAngle_ = s > 1e-6f ? 2.0f * half * Mathf::Rad2Deg : 0.0f;
      stepAxis_ = s > 1e-6f ? Vector3{step.x / s, step.y / s, step.z / s} : Vector3::up();
      break;
    }
    case RotateMode::FastBeyond360:
      // From 30 to 400 degrees the change is 370, more than a full turn, which a quaternion alone
      // could not express.
      changeEuler_ = relative ? endArg_ : endArg_ - startEuler_;
      endQ_ = Quaternion::Euler(startEuler_ + changeEuler_);
      break;
    case RotateMode::LocalAxisAdd:
      endQ_ = startQ_ * Quaternion::Euler(endArg_);
      break;
    // Multiplying on the left turns about the world axes, on the right about the local ones.
    case RotateMode::WorldAxisAdd:
      endQ_ = Quaternion::Euler(endArg_) * startQ_;
      break;
  }
}

void RotationTweener::Apply(double pos, int loopIndex, Fire) {
  if (!setter_) return;
  float e = EasedAt(pos, loopIndex);
  int inc = IncrementsAt(loopIndex);
  // The ends are written from the stored rotations, so they carry no rounding error from the
  // interpolation.
  if (inc == 0 && e == 1.0f) {
    setter_(endQ_);
    return;
  }
  if (inc == 0 && e == 0.0f) {
    setter_(startQ_);
    return;
  }
  // With inc 2 and e 0.25, k is 2.25, so a 90 degree step has turned 202.5 degrees.
  float k = e + static_cast<float>(inc);
  switch (mode_) {
    case RotateMode::Fast:
      // Part of the shortest turn; overshooting eases turn past the end and incremental loops on.
      setter_(startQ_ * Quaternion::AngleAxis(stepAngle_ * k, stepAxis_));
      break;
    case RotateMode::FastBeyond360:
      setter_(Quaternion::Euler(startEuler_ + changeEuler_ * k));
      break;
    case RotateMode::LocalAxisAdd:
      setter_(startQ_ * Quaternion::Euler(endArg_ * k));
      break;
    case RotateMode::WorldAxisAdd:
      setter_(Quaternion::Euler(endArg_ * k) * startQ_);
      break;
  }
}

void RotationTweener::Release() {
  TweenCore::Release();
  getter_ = nullptr;
  setter_ = nullptr;
}

}  // namespace engine
