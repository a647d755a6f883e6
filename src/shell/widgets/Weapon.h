#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// A weapon test on a creature: key 1 puts the gun template on the model's weapon point (the first
// transform named "WEAPON" in its hierarchy) when it carries none; key 2 takes it off.
class Weapon : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> weaponPoints;
  std::string gun1 = "gun1";  // the gun's object template
  engine::Handle<engine::GameObject> gun1Instance;

  void Start() override;
  void Update() override;

 private:
  void Equip();
};
