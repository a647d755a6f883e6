#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

namespace Reefgulp {

// The main camera's shakes: each shake rocks the camera's rotation by up to `magnitude` degrees,
// at a pace set by `roughness`, growing over its fade-in and dying over its fade-out; shakes add
// up. When the last one ends, or the component is switched off, the camera is back at its rest
// rotation exactly. Only the rotation is touched, so the camera's follow keeps its position.
class CameraShake : public engine::Behaviour {
 public:
  void ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
  bool shaking() const { return !shakes_.empty(); }

  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut, age = 0;
  };
  // The share of its magnitude a shake has at its age; 0 or less once it is over.
  static float Envelope(const Shake& s);
  void Rest();
  std::vector<Shake> shakes_;
  engine::Quaternion rest_;
};

}  // namespace Reefgulp
