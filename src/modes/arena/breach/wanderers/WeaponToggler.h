#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Reefgulp {

// Puts a weapon away when the object wakes, when `WeaponsOff` is set (an unarmed officer).
class WeaponToggler : public engine::Behaviour {
 public:
  bool WeaponsOff = false;
  engine::Handle<engine::GameObject> weapon;

  void Awake() override;
};

}  // namespace Reefgulp
