#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/platform/Platform.h"

namespace engine {
class RectTransform;
}

namespace Tovrik {

// Keeps its screen area inside the device's safe area (display cut-outs): its anchors follow the
// safe area as fractions of the screen, applied when it is created and again whenever the safe
// area changes.
class NotchFix : public engine::Behaviour {
 public:
  engine::Handle<engine::RectTransform> Panel;  // its own screen rectangle
  engine::SafeArea LastSafeArea{0, 0, 0, 0};    // the safe area last applied

  void Awake() override;
  void Update() override;

  static engine::SafeArea GetSafeArea();
  void ApplySafeArea(engine::SafeArea r);
};

}  // namespace Tovrik
