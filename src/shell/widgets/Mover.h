#pragma once

#include "engine/math/Vector3.h"
#include "src/shell/widgets/AnimatorBase.h"

namespace MySDK {

// Moves its object (local or world position) to FinalPosition over Duration.
class Mover : public AnimatorBase {
 public:
  bool IsLocal = false;
  engine::Vector3 FinalPosition;

  void Awake() override;
  void StartAnimation() override;
  void ResetValues() override;

 private:
  engine::Vector3 m_InitialPosition;
};

}  // namespace MySDK
