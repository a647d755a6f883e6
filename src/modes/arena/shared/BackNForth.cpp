/*
 * Runs an endless walk as nested coroutines: Walk awaits one Move per leg and starts a turn tween
 * between legs, so the turn plays while the next leg is already under way. The trigger only
 * changes `increaseRate`, which Move reads every frame, so a touch speeds up the current leg.
 */
#include "src/modes/arena/shared/BackNForth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"

namespace Reefgulp {

bool BackNForth::IsPlayer(const engine::GameObject& obj) {
  return obj.CompareTag("Player") || obj.CompareTag("PlayerShark");
}

void BackNForth::Start() {
  StartCoroutine(Walk());
}

engine::Routine BackNForth::Walk() {
  pointA_ = transform().position();
  co_await Move(pointA_, pointB);
  for (;;) {
    TurnTo(0.0f);
    co_await Move(pointB, pointA_);
    TurnTo(180.0f);
    co_await Move(pointA_, pointB);
  }
}

engine::Routine BackNForth::Move(engine::Vector3 from, engine::Vector3 to) {
  float progress = 0.0f;
  while (progress < 1.0f) {
    // At rate 1 a frame of 0.3 s adds 0.1; at rate 2 it adds 0.2, and the leg takes 1.5 s.
    progress += engine::Process::Current().clock().deltaTime() / kLegSeconds * increaseRate;
    // The clamp makes the last step land exactly on `to`.
    transform().setPosition(engine::Vector3::Lerp(from, to, std::clamp(progress, 0.0f, 1.0f)));
    co_await engine::NextFrame();
  }
}

void BackNForth::TurnTo(float yaw) {
  engine::DORotate(transform(), {0, yaw, 0}, kTurnSeconds);
}

void BackNForth::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other.gameObject()))
    increaseRate = engine::Process::Current().random().Range(1.2f, 2.0f);
}

}  // namespace Reefgulp
