#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Reefgulp {

// A shark placed in the scene that cruises a leg back and forth: out along its facing for
// `moveUnit` units (rising or sinking by `Yval`) in `time` seconds, then, turned round, back to
// where it began in as long, and again, until it dies.
class SharkMoveFA : public engine::Behaviour {
 public:
  static constexpr float kTurnSeconds = 0.5f;

  float time = 6;  // seconds per leg
  float moveUnit = 50, Yval = 0;
  engine::Vector3 direction, TarpgetPos, initialPos, initialRot;
  bool isDead = false;

  void Start() override;
  void StopMovement();

 private:
  engine::Routine Cruise();
};

}  // namespace Reefgulp
