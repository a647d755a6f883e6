#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Dunetrail {

// A breakable thing on the track: the player's vehicle running into it breaks it apart.
class Obstacle : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> breakParticles, visuals, colliders;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace Dunetrail
