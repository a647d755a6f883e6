#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace Longsight {

// What a Sniper target is: its catalogue id, name and weapon, and its health.
class AnimalData : public engine::Behaviour {
 public:
  float health = 0;
  std::string productName;
  int productId = 0;
  std::string weaponId;
};

}  // namespace Longsight
