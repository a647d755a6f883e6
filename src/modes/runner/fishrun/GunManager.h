#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace Quakestride {

// The creature's guns, one per gun gate type; at most one is active.
class GunManager : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> guns;

  void ReturnActivatedGun(int index);
};

}  // namespace Quakestride
