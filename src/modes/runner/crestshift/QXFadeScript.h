#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// The red screen of a death: the warning fades it in and the level fails 0.3 s later.
class QXFadeScript : public engine::Behaviour {
 public:
  static constexpr float kFailAfter = 0.3f;

  void Start() override;
  void OnDestroy() override;
  void Enable();

 private:
  int listener_ = 0;
};

}  // namespace Quakestride
