#pragma once

#include "engine/core/Behaviour.h"

namespace Beatlaw {

// The result screen's behaviour: counts the reward up when it is shown.
class EndSceneUIS : public engine::Behaviour {
 public:
  void OnEnable() override;
  // Plays the level again.
  void Reload();
};

}  // namespace Beatlaw
