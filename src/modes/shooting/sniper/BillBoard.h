#pragma once

#include "engine/core/Behaviour.h"

namespace Longsight {

// Keeps a label facing the lookout: after each frame's movement it looks at the point 180 units
// beyond the main camera along the world forward axis.
class BillBoard : public engine::Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace Longsight
