/*
 * Turns its object towards the nearest listed goal and shows the pointer only while there is one.
 * Each Update calls GetNearestTarget, which first prunes the goal list for good and then searches
 * what is left.
 */
#include "src/modes/arena/breach/DistanceCompare.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Reefgulp {

void DistanceCompare::Start() {
  if (!s && transform().childCount() > 0)
    s = transform().GetChild(0)->gameObject().handle<engine::GameObject>();
}

engine::GameObject* DistanceCompare::GetNearestTarget() {
  const engine::Vector3 at = transform().position();
  // Destroyed goals go too, which is why the loop below can use h.get() without a null check.
  std::erase_if(CloseTarget, [&at](const engine::Handle<engine::GameObject>& h) {
    const engine::GameObject* goal = h.get();
    return !goal || (goal->transform().position() - at).magnitude() <= kReached;
  });
  engine::GameObject* best = nullptr;
  for (const auto& h : CloseTarget) {
    engine::GameObject* goal = h.get();
    currentDistance = (goal->transform().position() - at).magnitude();
    // `!best` makes the first goal in reach overwrite the distance left from the previous call. Of
    // goals at 30, 20 and 60, the one at 20 wins; a tie keeps the earlier.
    if (currentDistance < kInReach && (!best || currentDistance < closestDistance)) {
      best = goal;
      closestDistance = currentDistance;
    }
  }
  closestTarget = best ? best->handle<engine::GameObject>() : engine::Handle<engine::GameObject>();
  return best;
}

void DistanceCompare::Update() {
  engine::GameObject* goal = GetNearestTarget();
  engine::GameObject* pointer = s.get();
  if (!pointer) return;
  pointer->SetActive(goal != nullptr);
  if (!goal) return;
  const engine::Vector3 own = transform().position();
  const engine::Vector3 g = goal->transform().position();
  // Taking the goal at its own x keeps the turn in the side view's plane. A goal differing only in
  // depth leaves no direction to look in, so the rotation stays.
  if ((engine::Vector3(own.x, g.y, g.z) - own).sqrMagnitude() > 1e-6f)
    transform().LookAt({own.x, g.y, g.z});
}

}  // namespace Reefgulp
