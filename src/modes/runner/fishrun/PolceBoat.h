#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// The police boat of a level: it races in when the first swimmer is bitten and turns away at
// the police marker further down the road.
class PolceBoat : public engine::Behaviour {
 public:
  static constexpr float kLeaveX = -19.92f;
  bool played = false;

  void Start() override;
  void OnDestroy() override;
  void AppearBoat();
  void DisapearBoat();

 private:
  int eatHandler_ = 0;
};

}  // namespace Quakestride
