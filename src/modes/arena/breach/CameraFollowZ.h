#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Reefgulp {

// The main camera following the player's shark from the side: it keeps its own depth (x) and
// goes to the shark's height plus `offset` and its z less the start distance, until the shark
// dies.
class CameraFollowZ : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> toFollow;
  engine::Vector3 camDistance;
  float offset = 0;
  // The heights the camera keeps between, so that the sea floor or the sky never fills the view.
  float lowest = -1e9f, highest = 1e9f;
  bool follow = true;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace Reefgulp
