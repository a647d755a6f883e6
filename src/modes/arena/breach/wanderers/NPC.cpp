/*
 * Steers a small fish from one random point of its sphere to the next, leaving the turning and
 * swimming to NPCMovement::SwimTowards. Start must seed the generator before the first pick.
 */
#include "src/modes/arena/breach/wanderers/NPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "src/modes/arena/breach/wanderers/NPCMovement.h"

namespace Maulfin2 {

float NPC::Next() {
  // Unsigned overflow wraps, and the top 24 bits fit a float exactly, so the result stays below 1.
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void NPC::Start() {
  if (!isSmallFishEnabled) {
    gameObject().SetActive(false);
    return;
  }
  state_ = seed ? seed : 1;
  PickDestination();
  transform().setPosition(destination);
  // The first pick became the starting place; this one is the first goal.
  PickDestination();
}

void NPC::PickDestination() {
  // A point inside the sphere: a direction and a distance with the sphere's volume evenly filled.
  engine::Vector3 p;
  do {
    p = {Next() * 2 - 1, Next() * 2 - 1, Next() * 2 - 1};
  } while (p.sqrMagnitude() > 1);
  destination = centre + p * radius;
}

void NPC::Update() {
  const float dt = engine::Process::Current().clock().deltaTime();
  if ((destination - transform().position()).magnitude() < stopDistance) {
    reachedDestination = true;
    // A frame that arrives only picks; swimming resumes on the next.
    PickDestination();
    return;
  }
  reachedDestination = false;
  NPCMovement::SwimTowards(transform(), destination, rotationSpeed * dt, movementSpeed * dt);
}

}  // namespace Maulfin2
