#pragma once

#include "engine/core/Behaviour.h"

namespace Tidebrawl {

// The player's death roll: while `isDied`, the visual turns belly-up (z angle 180).
class VisualRotator : public engine::Behaviour {
 public:
  bool isDied = false;
  bool isRespawned = false;

  void PlayDiedAnim();
  void RespawnAnim();
  void Update() override;
};

}  // namespace Tidebrawl
