#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Reefgulp {

// Walks its object between where it stood at the start (A) and `pointB`, for ever: A to B, a
// turn to yaw 0 and back to A, a turn to yaw 180 and on to B again. A leg takes 3 s at
// `increaseRate` 1; the player's creature touching it makes it hurry (a rate from 1.2 to 2).
class BackNForth : public engine::Behaviour {
 public:
  static constexpr float kLegSeconds = 3.0f;
  static constexpr float kTurnSeconds = 0.2f;

  engine::Vector3 pointB;
  float increaseRate = 1.0f;
  engine::Handle<engine::GameObject> target;   // kept for the scene; not used
  engine::Handle<engine::GameObject> m_emoji;  // kept for the scene; not used

  // Where the walk began (valid once started).
  const engine::Vector3& pointA() const { return pointA_; }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The player's creature: "Player" in a beach scene, "PlayerShark" in the arena.
  static bool IsPlayer(const engine::GameObject& obj);

 private:
  engine::Routine Walk();
  // One leg from `from` to `to`; ends on the first frame that begins with the leg complete.
  engine::Routine Move(engine::Vector3 from, engine::Vector3 to);
  void TurnTo(float yaw);

  engine::Vector3 pointA_;
};

}  // namespace Reefgulp
