/*
 * Swims a wanderer towards random goals in the plane x = 0. Start seeds the generator, then draws
 * the speed and the first goal; Update steers through SwimTowards, which NPC uses as well, and
 * then puts x back to 0.
 */
#include "src/modes/arena/breach/wanderers/NPCMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Clock.h"

float NPCMovement::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void NPCMovement::Start() {
  state_ = seed ? seed : 1;
  // The cast drops the fraction: a draw of 0.5 gives 1.5, then 1, so a speed of 5.
  movementSpeed = static_cast<float>(4 + static_cast<int>(Next() * 3));
  PickDestination();
}

void NPCMovement::PickDestination() {
  engine::Vector3 p;
  do {
    p = {Next() * 2 - 1, Next() * 2 - 1, Next() * 2 - 1};
  } while (p.sqrMagnitude() > 1 || p.sqrMagnitude() < 1e-6f);
  p = p.normalized() * 200;
  const engine::Transform* parent = transform().parent();
  if (parent) p = p + parent->position();
  // Clamped after the parent's position is added, so the band is in world height.
  p.y = std::clamp(p.y, -yClampValue, yClampValue);
  p.x = 0;
  destination = p;
}

void NPCMovement::SwimTowards(engine::Transform& t, const engine::Vector3& to, float maxDegrees,
                              float step) {
  const engine::Vector3 way = to - t.position();
  if (way.sqrMagnitude() > 1e-8f) {
    const engine::Quaternion want = engine::Quaternion::LookRotation(way);
    const float angle = engine::Quaternion::Angle(t.rotation(), want);
    // With 90 degrees to go and 10 allowed, this turns a ninth of the way.
    t.setRotation(angle <= maxDegrees
                      ? want
                      : engine::Quaternion::Slerp(t.rotation(), want, maxDegrees / angle));
  }
  // It moves along its facing, not straight at the goal, so the path curves while it turns.
  t.setPosition(t.position() + t.forward() * step);
}

void NPCMovement::Update() {
  const float dt = engine::Process::Current().clock().deltaTime();
  if ((destination - transform().position()).magnitude() < stopDistance) {
    reachedDestination = true;
    PickDestination();
    return;
  }
  reachedDestination = false;
  SwimTowards(transform(), destination, rotationSpeed * dt, movementSpeed * dt);
  // Never out of the plane of the view.
  engine::Vector3 p = transform().position();
  p.x = 0;
  transform().setPosition(p);
  if (p.y >= yClampValue) PickDestination();
}
