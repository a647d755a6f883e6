#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Tidebrawl {

// The fright of a walking swimmer (a walker moved by Reefgulp::BackNForth). It sits on the
// walker's touch volume, a child of the walker: when the player's creature touches it the walk
// stops, the walker runs along its back at 20 units/s, its model turns round, and 0.5 s later a
// fear icon shows over it with a 1 s scream. The run ends at the arena's bound.
class Panic : public engine::Behaviour {
 public:
  static constexpr float kFleeSpeed = 20.0f;

  bool flee = false;
  engine::Handle<engine::GameObject> child;    // the swimmer's model
  engine::Handle<engine::GameObject> fearEmo;  // the fear icon, hidden until the fright
  float speed = kFleeSpeed;                    // kept for the scene; the run uses kFleeSpeed
  // Half the side of the square the walker may run in (around the world's origin); 0: no bound.
  float bound = 0.0f;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Fear();
  // Stops the run where the walker crossed the bound.
  void KeepInside(engine::GameObject& walker);
};

}  // namespace Tidebrawl
