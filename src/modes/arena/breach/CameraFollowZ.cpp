/*
 * Trails a target in height and z after the frame's updates, holding the z gap that Start
 * measured.
 */
#include "src/modes/arena/breach/CameraFollowZ.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Reefgulp {

void CameraFollowZ::Start() {
  follow = true;
  if (auto* t = toFollow.get()) camDistance = t->position() - transform().position();
}

void CameraFollowZ::LateUpdate() {
  auto* t = toFollow.get();
  if (!follow || !t) return;
  const engine::Vector3 own = transform().position();
  const engine::Vector3 followed = t->position();
  const engine::Vector3 a{own.x, std::clamp(followed.y + offset, lowest, highest),
                          followed.z - camDistance.z};
  // Each frame covers 99% of the way whatever its length: 10 units off becomes 0.1. The x stays,
  // as a.x is own.x.
  transform().setPosition(a + (own - a) * 0.01f);
}

}  // namespace Reefgulp
