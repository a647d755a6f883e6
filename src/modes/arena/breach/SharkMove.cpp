/*
 * Swims a bot along a heading that a coroutine redraws and Update follows. PickHeading sets the
 * two movement parts and FaceHeading turns the body to match. Flip replaces the waiting coroutine
 * with EndFlip, which starts it again after the turn; StopMovement ends both.
 */
#include "src/modes/arena/breach/SharkMove.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "engine/time/Clock.h"
#include "src/modes/arena/breach/GameManagerFA.h"

namespace Reefgulp {

namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

void SharkMove::Start() {
  if (auto* a = gameObject().GetComponentInChildren<engine::Animator>())
    anim = a->handle<engine::Animator>();
  Alive = true;
  isFlipping = false;
  fliptime = 1.0f;
  headingRoutine_ = StartCoroutine(GetRandomBotRotation());
}

engine::Routine SharkMove::GetRandomBotRotation() {
  while (true) {
    co_await engine::WaitForSeconds(fliptime);
    PickHeading();
    if (isFlipping) co_return;
    fliptime = 3.0f;
  }
}

void SharkMove::PickHeading() {
  auto& random = engine::Process::Current().random();
  Ymovement = random.Range(-1.0f, 1.0f);
  // The integer range excludes its upper end, so the draw is 0 or 1 and the side -1 or 1.
  const float side = static_cast<float>(2 * random.Range(0, 2) - 1);
  // The sizes of the two parts add up to 1: Y = 0.6 leaves Z = 0.4 or -0.4.
  Zmovement = (1.0f - std::abs(Ymovement)) * side;
  FaceHeading();
}

void SharkMove::FaceHeading() {
  // Heading straight to -z gives a pitch of -180 degrees, which alone would leave the shark belly
  // up; the 180 degree roll rights it.
  transform().setEulerAngles(
      {std::atan2(Ymovement, Zmovement) * -kRadToDeg, 0, Zmovement <= 0 ? 180.0f : 0.0f});
}

void SharkMove::Update() {
  GameManagerFA* manager = GameManagerFA::Instance();
  if (!Alive || isDied || !manager || manager->isGameOver) return;
  auto& t = transform();
  engine::Vector3 p = t.position();
  // Clamped before the step, so a frame may end slightly outside the bounds and the next one pulls
  // the bot back.
  p.y = std::clamp(p.y, kMinY, kMaxY);
  p.z = std::clamp(p.z, -kMaxZ, kMaxZ);
  const float dt = engine::Process::Current().clock().deltaTime();
  t.setPosition(p + engine::Vector3(0, Ymovement * kSpeed, Zmovement * kSpeed) * dt);
}

void SharkMove::Attack() {
  if (auto* a = anim.get()) a->SetTrigger("Attack");
}

void SharkMove::Flip() {
  isFlipping = true;
  // Also ends an EndFlip still waiting, so a second flip within the half second restarts the turn
  // time.
  StopAllCoroutines();
  Zmovement = -Zmovement;
  Ymovement = -Ymovement;
  fliptime = 1.0f;
  FaceHeading();
  StartCoroutine(EndFlip());
}

engine::Routine SharkMove::EndFlip() {
  co_await engine::WaitForSeconds(kTurnSeconds);
  isFlipping = false;
  headingRoutine_ = StartCoroutine(GetRandomBotRotation());
}

void SharkMove::StopMovement() {
  StopAllCoroutines();
  Alive = false;
}

}  // namespace Reefgulp
