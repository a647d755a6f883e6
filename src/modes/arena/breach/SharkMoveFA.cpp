/*
 * Tweens a shark between two points fixed in Start. Cruise waits as long as each move lasts, so a
 * leg starts about when the one before ends. StopMovement has to end the coroutine and kill the
 * tweens, since a running tween doesn't depend on the coroutine.
 */
#include "src/modes/arena/breach/SharkMoveFA.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

namespace Reefgulp {

void SharkMoveFA::Start() {
  auto& t = transform();
  direction = t.forward();
  initialPos = t.position();
  TarpgetPos = initialPos + direction * moveUnit + engine::Vector3(0, Yval, 0);
  initialRot = t.eulerAngles();
  StartCoroutine(Cruise());
}

engine::Routine SharkMoveFA::Cruise() {
  while (!isDead) {
    auto& t = transform();
    t.setEulerAngles(initialRot);
    engine::DOMove(t, TarpgetPos, time);
    co_await engine::WaitForSeconds(time);
    engine::DORotate(t, {0, 0, 0}, kTurnSeconds);
    engine::DOMove(t, initialPos, time);
    co_await engine::WaitForSeconds(time);
    co_await engine::NextFrame();
  }
}

void SharkMoveFA::StopMovement() {
  isDead = true;
  StopAllCoroutines();
  engine::DOTween::Kill(transform());
}

}  // namespace Reefgulp
