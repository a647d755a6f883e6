/*
 * Eases the visual towards a z angle of 180 while the death flag is set; a respawn clears the flag
 * and sets z back to 0 in one step.
 */
#include "src/modes/arena/brawl/VisualRotator.h"

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Clock.h"

namespace Tidebrawl {

void VisualRotator::PlayDiedAnim() {
  isDied = true;
  isRespawned = false;
}

void VisualRotator::RespawnAnim() {
  isDied = false;
  isRespawned = true;
  const engine::Vector3 e = transform().eulerAngles();
  transform().setEulerAngles({e.x, e.y, 0});
}

void VisualRotator::Update() {
  if (!isDied) return;
  const engine::Vector3 e = transform().eulerAngles();
  // At 60 frames a second this is about 0.083, a twelfth of the remaining turn, so the roll slows
  // as it nears the end.
  const float t = 5.0f * engine::Process::Current().clock().deltaTime();
  transform().setRotation(engine::Quaternion::Slerp(transform().rotation(),
                                                    engine::Quaternion::Euler(e.x, e.y, 180), t));
}

}  // namespace Tidebrawl
