#include "src/modes/arena/breach/Chaser.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Clock.h"

namespace Reefgulp {

void Chaser::Attck() {
  if (arming_ || canAttack) return;
  arming_ = true;
  StartCoroutine(Arm());
}

engine::Routine Chaser::Arm() {
  co_await engine::WaitForSeconds(attackDelay);
  arming_ = false;
  canAttack = true;
  MoveSpeed = kHuntSpeed;
}

void Chaser::Update() {
  engine::Transform* prey = Player.get();
  if (!canAttack || !prey || !RoundRunning()) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  auto& t = transform();
  const engine::Vector3 toPrey = prey->position() - t.position();
  if (toPrey.sqrMagnitude() > 0) {
    // A steady turn, whatever the frame rate: at most 120 degrees a second.
    const engine::Quaternion want = engine::Quaternion::LookRotation(toPrey);
    const float angle = engine::Quaternion::Angle(t.rotation(), want);
    const float step = kTurnDegreesPerSecond * dt;
    t.setRotation(angle <= step ? want
                                : engine::Quaternion::Slerp(t.rotation(), want, step / angle));
  }
  if ((prey->position() - t.position()).magnitude() >= MinDist)
    t.setPosition(t.position() + t.forward() * (MoveSpeed * dt));
  // A prey within reach is caught, also one that came closer than the chaser swims.
  if ((prey->position() - t.position()).magnitude() <= MaxDist) {
    canAttack = false;
    Strike();
  }
}

}  // namespace Reefgulp
