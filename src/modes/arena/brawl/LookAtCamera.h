#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace Tidebrawl {

class NPC;

// Turns a scared prey's panic marker to face the camera (looking along the camera's forward, with
// its up) while the prey is panicked.
class LookAtCamera : public engine::Behaviour {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Handle<NPC> npc_;
};

}  // namespace Tidebrawl
