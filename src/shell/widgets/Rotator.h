#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "src/shell/widgets/AnimatorBase.h"

namespace MySDK {

// Turns its object by FinalLocalRotation (degrees, about its own axes) over Duration.
class Rotator : public AnimatorBase {
 public:
  bool IsLocal = true;
  engine::Vector3 FinalLocalRotation;

  void Awake() override;
  void StartAnimation() override;
  void ResetValues() override;

 private:
  engine::Quaternion m_InitialRotation;
};

}  // namespace MySDK
