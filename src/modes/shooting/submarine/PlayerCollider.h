#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Dunetrail {

class Player;

// A trigger sensor of a vehicle: side contacts between the vehicles, the finish, and the bump
// effect of the player's vehicle.
class PlayerCollider : public engine::Behaviour {
 public:
  engine::Handle<Player> player;
  // The player's bump effect, shown on contacts other than the tube.
  engine::Handle<engine::GameObject> bumpFx;

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void SideContact(engine::Collider& other);
};

}  // namespace Dunetrail
