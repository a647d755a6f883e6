/*
 * Steers a fish along numbered waypoints by physics velocity. The trigger events only move
 * CurrentWpNumber on; Update notices that it differs from heading_, looks up the new target and
 * turns towards it. PatrolNow, run after the start delay, supplies the body and the first number,
 * so the fish doesn't swim before it. A fish ends when it is eaten or leaves the player's sensor.
 */
#include "src/modes/arena/breach/WpPatrol.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Clock.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"

namespace Reefgulp {

int WpPatrol::NumberOf(const std::string& name, const std::string& tag) {
  const std::string prefix = tag + "-";
  // The name must be longer than the prefix: "Reef-12" gives 12, while "Reef-" has no digits and
  // gives -1.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  char* end = nullptr;
  const long n = std::strtol(name.c_str() + prefix.size(), &end, 10);
  // The whole rest must be a number, so "Reef-2b" gives -1, and so does a negative one.
  return (*end == '\0' && n >= 0) ? static_cast<int>(n) : -1;
}

void WpPatrol::Start() {
  // Set before the delay, so Update already turns the fish towards waypoint 0; rb_ is still empty,
  // so it gets no velocity yet.
  IsMoving = true;
  StartCoroutine([](engine::Handle<WpPatrol> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kStartDelay);
    if (auto* me = self.get()) me->PatrolNow();
  }(handle<WpPatrol>()));
}

engine::GameObject* WpPatrol::FindClosestWaypoint() const {
  engine::GameObject* best = nullptr;
  float bestDistance = 0;
  for (const auto& h : waypoints) {
    engine::GameObject* wp = h.get();
    if (!wp) continue;
    // Squared distances keep the same order as distances and save the square root.
    const float d = (wp->transform().position() - transform().position()).sqrMagnitude();
    if (!best || d < bestDistance) {
      best = wp;
      bestDistance = d;
    }
  }
  return best;
}

void WpPatrol::PatrolNow() {
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
    rb_ = body->handle<engine::Rigidbody>();
  if (engine::GameObject* start = FindClosestWaypoint()) {
    StartingPoint = start->handle<engine::GameObject>();
    // A nearest waypoint whose name has no number gives -1, which is raised to 0.
    CurrentWpNumber = std::max(0, NumberOf(start->name(), WaypointTag));
  }
}

engine::GameObject* WpPatrol::Waypoint(int n) const {
  const std::string name = WaypointTag + "-" + std::to_string(n);
  for (const auto& h : waypoints)
    if (engine::GameObject* wp = h.get(); wp && wp->name() == name) return wp;
  return nullptr;
}

void WpPatrol::Update() {
  if (!IsMoving) return;
  // The search by name runs only when the number changes or no target is held, not on every frame.
  if (heading_ != CurrentWpNumber || !next_) {
    heading_ = CurrentWpNumber;
    engine::GameObject* wp = Waypoint(CurrentWpNumber);
    next_ = wp ? wp->handle<engine::GameObject>() : engine::Handle<engine::GameObject>();
  }
  engine::GameObject* next = next_.get();
  if (!next) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  auto& t = transform();
  const engine::Vector3 way = next->transform().position() - t.position();
  // A way of almost no length has no direction to look along, so the rotation stays.
  if (way.sqrMagnitude() > 1e-6f)
    t.setRotation(engine::Quaternion::Slerp(t.rotation(), engine::Quaternion::LookRotation(way),
                                            std::min(1.0f, dt * TurningSpeed)));
  // The fish swims along its own nose, not straight at the target, so it takes a curve while it
  // turns.
  if (auto* body = rb_.get()) body->setVelocity(t.forward() * MovementSpeed);
}

void WpPatrol::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag(WaypointTag) && !WpReached) {
    // Set until a waypoint's trigger is left, so overlapping waypoints advance the number once.
    // With waypoints 0 to 4, 3 leads to 4, and 4 finds no 5 and leads to 0.
    WpReached = true;
    CurrentWpNumber = Waypoint(CurrentWpNumber + 1) ? CurrentWpNumber + 1 : 0;
  }
  if (obj.CompareTag("PlayerShark") && !EnemyShark && fishType == 0) {
    if (auto* manager = GameManagerFA::Instance())
      if (auto* player = manager->player.get()) player->Attack();
    engine::GameObject::Destroy(gameObject());
  }
}

void WpPatrol::OnTriggerExit(engine::Collider& other) {
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag(WaypointTag)) WpReached = false;
  if (obj.CompareTag("PlayerBusSensor")) {
    // Stops the steering at once, whatever the moment at which the object really goes.
    IsMoving = false;
    engine::GameObject::Destroy(gameObject());
  }
}

}  // namespace Reefgulp
