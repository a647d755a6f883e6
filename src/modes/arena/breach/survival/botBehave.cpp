/*
 * Moves surface prey along a heading that its coroutines share with Update. Start takes the
 * heading from the object's facing and sets changeDir going, which turns it round at random
 * intervals. A shark's touch starts PanicTime, which turns it once more and raises `speed` for a
 * while. Update reads `direction` and `speed` anew each frame, so a change made by either
 * coroutine shows in the next step.
 */
#include "src/modes/arena/breach/survival/botBehave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "src/modes/arena/breach/survival/GameManager.h"
#include "src/modes/arena/breach/survival/SoundManager.h"

namespace Maulfin2 {

void botBehave::Start() {
  panic = false;
  direction = transform().forward();
  panicSpeed = kPanicSpeed;
  speed = currentSpeed = kSpeed;
  StartCoroutine(changeDir());
}

void botBehave::Update() {
  GameManager* manager = GameManager::Instance();
  if (!manager || manager->isGameOver) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  transform().setPosition(transform().position() + direction * (speed * dt));
}

void botBehave::Reverse() {
  direction = direction * -1.0f;
  // The yaw looks only at the sign of z: a heading of (0, 0, 1) becomes (0, 0, -1) and gives 180.
  transform().setEulerAngles({0, direction.z < 0 ? 180.0f : 0.0f, 0});
}

engine::Routine botBehave::changeDir() {
  while (true) {
    co_await engine::WaitForSeconds(
        static_cast<float>(engine::Process::Current().random().Range(2, 5)));
    Reverse();
  }
}

void botBehave::OnTriggerEnter(engine::Collider& other) {
  // Contacts during a panic are ignored, so one PanicTime runs at a time and the scream is not
  // repeated.
  if (panic) return;
  const engine::GameObject& obj = other.gameObject();
  if (!obj.CompareTag("Player") && !obj.CompareTag("Bot")) return;
  if (auto* icon = panicUi.get()) icon->SetActive(true);
  panic = true;
  StartCoroutine(PanicTime());
  switch (type) {
    case botType::male:
      SoundManager::PlayRandomShared(&SoundManager::ScreamMaleFXs);
      break;
    case botType::female:
      SoundManager::PlayRandomShared(&SoundManager::ScreamFemaleFXs);
      break;
    case botType::scuba:
      SoundManager::PlayRandomShared(&SoundManager::panicScubaSFXs);
      break;
    case botType::bird:
      SoundManager::PlayRandomShared(&SoundManager::panicBirdSFXs);
      break;
  }
}

engine::Routine botBehave::PanicTime() {
  speed = panicSpeed;
  Reverse();
  co_await engine::WaitForSeconds(kPanicSeconds);
  panic = false;
  if (auto* icon = panicUi.get()) icon->SetActive(false);
  speed = currentSpeed;
}

}  // namespace Maulfin2
