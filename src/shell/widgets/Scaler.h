#pragma once

#include "engine/math/Vector3.h"
#include "src/shell/widgets/AnimatorBase.h"

namespace MySDK {

// Scales its object to FinalScale over Duration (from InitialScale when SetInitialScaleStart).
class Scaler : public AnimatorBase {
 public:
  engine::Vector3 FinalScale = engine::Vector3::one();
  bool SetInitialScaleStart = false;
  engine::Vector3 InitialScale = engine::Vector3::one();

  void Awake() override;
  void StartAnimation() override;
  void ResetValues() override;

 private:
  engine::Vector3 m_InitialScale = engine::Vector3::one();
};

}  // namespace MySDK
