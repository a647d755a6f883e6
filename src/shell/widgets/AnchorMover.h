#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "src/shell/widgets/AnimatorBase.h"

namespace engine {
class RectTransform;
}

namespace MySDK {

// Moves its UI rect's anchored position (x, y and the local depth z) to FinalPosition over
// Duration.
class AnchorMover : public AnimatorBase {
 public:
  bool IsLocal = false;
  engine::Vector3 FinalPosition;

  void Awake() override;
  void StartAnimation() override;
  void ResetValues() override;

 private:
  engine::Vector3 Anchored3D() const;
  void SetAnchored3D(const engine::Vector3& position);

  engine::Vector3 m_InitialPosition;
  engine::Handle<engine::RectTransform> m_rectTransform;
  bool m_WasInit = false;
};

}  // namespace MySDK
