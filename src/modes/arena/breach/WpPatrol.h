#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Reefgulp {

class PlayerControllerFA;

// A fish that swims a round of numbered waypoints ("Reef-0", "Reef-1" ...): 2 s after it wakes it
// heads for the nearest one, turns towards the next as it goes and, at each waypoint's trigger,
// goes on to the next number (back to 0 after the last). An edible one (fishType 0) touched by
// the player's mouth is swallowed (a bite, no points).
class WpPatrol : public engine::Behaviour {
 public:
  static constexpr float kStartDelay = 2.0f;

  int fishType = 0;  // 0: the player can eat it
  float MovementSpeed = 6, TurningSpeed = 1;
  std::string WaypointTag = "Reef";
  bool IsMoving = false, WpReached = false, EnemyShark = false;
  int CurrentWpNumber = 0;
  engine::Handle<engine::GameObject> StartingPoint;
  // The waypoints, in any order; the nearest at the start is taken (the first of equals).
  std::vector<engine::Handle<engine::GameObject>> waypoints;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void PatrolNow();
  engine::GameObject* FindClosestWaypoint() const;
  // The number n of a waypoint named <tag>-n; -1 for another name.
  static int NumberOf(const std::string& name, const std::string& tag);

 private:
  engine::GameObject* Waypoint(int n) const;
  engine::Handle<engine::Rigidbody> rb_;
  engine::Handle<engine::GameObject> next_;  // the waypoint of heading_
  int heading_ = -1;
};

}  // namespace Reefgulp
