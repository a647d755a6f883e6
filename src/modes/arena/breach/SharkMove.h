#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Reefgulp {

// A bot shark's swimming: a random heading in the side plane every 3 s (1 s after a wall turn),
// 15 units per second along it while the evolution round's manager is present and its round not
// over, kept inside the sea's bounds. A wall ahead (its mouth touches "WallMaulfinS") turns it
// back.
class SharkMove : public engine::Behaviour {
 public:
  static constexpr float kSpeed = 15.0f;
  static constexpr float kMinY = -33, kMaxY = 28, kMaxZ = 149;
  static constexpr float kTurnSeconds = 0.5f;

  float Zmovement = 0, Ymovement = 0;
  float fliptime = 1.0f;
  bool isFlipping = false;
  bool isDied = false;
  bool Alive = true;
  engine::Handle<engine::Animator> anim;

  void Start() override;
  void Update() override;
  void Attack();
  // The wall turn: the heading reversed.
  void Flip();
  void StopMovement();

  // A new random heading: Y in [-1, 1], Z = +-(1 - |Y|).
  void PickHeading();

 private:
  engine::Routine GetRandomBotRotation();
  engine::Routine EndFlip();
  void FaceHeading();
  int headingRoutine_ = 0;
};

}  // namespace Reefgulp
