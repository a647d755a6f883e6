#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/scene/VertexPath.h"

namespace engine {
class PathCreator;
}  // namespace engine

namespace Quakestride {

// What a path follower runs by: the road to follow and whether the run is on. Each scene binds
// its own (the runner's game manager, the creature-swap game's manager).
struct RunState {
  engine::PathCreator* path = nullptr;
  bool running = false;  // started and not over
};

// Carries its object along the road every physics step: the speed climbs towards a ceiling that
// evolution raises, and the carrier takes the path's point and facing at the distance travelled.
// With no run state bound (no manager in the scene) it stops and does not move.
class PathFollower : public engine::Behaviour {
 public:
  static constexpr float kStartDistance = 1.1f;

  engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Stop;
  float speed = 0;
  float distanceTravelled = kStartDistance;
  float MaxSpeed = 3;
  float IncreazseMultiplier = 0.1f;
  // Binds the follower to a scene's run state; unbound, it neither moves nor fails.
  std::function<RunState()> runState;

  void Start() override;
  void FixedUpdate() override;
  void OnPathChanged();

  // Puts the carrier at its distance on the current road (before the run starts).
  void PlaceNow();
  // One physics step of `step` seconds (FixedUpdate's work).
  void Advance(float step);

 private:
  RunState CurrentState() const;
  void Place(const engine::VertexPath& path);
};

}  // namespace Quakestride
