/*
 * Moves a prey fish by setting its position each frame from two parts: a straight direction and a
 * vertical swing. Update only reads these; the swing coroutine reverses the vertical part, and a
 * wall trigger starts TurnBack, which reverses the straight one. Movement depends on a running
 * round, tested through cached handles in Running or by a fresh lookup in RoundRunning.
 */
#include "src/modes/arena/breach/botBehaveFish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/time/Clock.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/survival/GameManager.h"

namespace Maulfin2 {

bool botBehaveFish::RoundRunning() {
  auto* evolution = Reefgulp::GameManagerFA::Instance();
  auto* survival = GameManager::Instance();
  return (evolution && !evolution->isGameOver) || (survival && survival->running());
}

bool botBehaveFish::Running() {
  // The managers are built with their scene, before any fish: looked up until one is found.
  if (!looked_) {
    if (auto* m = Reefgulp::GameManagerFA::Instance())
      evolution_ = m->handle<Reefgulp::GameManagerFA>();
    if (auto* m = GameManager::Instance()) survival_ = m->handle<GameManager>();
    // Set as soon as one manager is found; until then each call looks again. Afterwards a manager
    // that is gone reads as null and counts as no round.
    looked_ = evolution_ || survival_;
  }
  const auto* evolution = evolution_.get();
  const auto* survival = survival_.get();
  return (evolution && !evolution->isGameOver) || (survival && survival->running());
}

void botBehaveFish::Start() {
  for (auto* anim : gameObject().GetComponentsInChildren<engine::Animator>()) anim->setSpeed(5);
  direction = transform().forward();
  speed = currentSpeed;
  StartCoroutine(changeDirupDown());
}

void botBehaveFish::Update() {
  if (!Running()) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  auto& t = transform();
  // At speed 4 and swing speed 1, a frame of 0.02 s moves the fish 0.08 forward and 0.02 up or
  // down.
  t.setPosition(t.position() + direction * (speed * dt) + directionupDown * (updowSpeed * dt));
}

engine::Routine botBehaveFish::changeDirupDown() {
  while (true) {
    co_await engine::WaitForSeconds(kSwingSeconds);
    // At swing speed 1 the fish rises about 2 units, then sinks about 2, and so stays near its
    // height.
    directionupDown = directionupDown * -1.0f;
    // A sea whose round has ended swings no more.
    if (!Running()) co_return;
  }
}

void botBehaveFish::OnTriggerEnter(engine::Collider& other) {
  if (!dirChangeActive || !other.gameObject().CompareTag("WallMaulfinS")) return;
  // Cleared before the coroutine starts, so a second wall touched during the turn can't reverse
  // the fish back into the first.
  dirChangeActive = false;
  StartCoroutine(TurnBack());
}

engine::Routine botBehaveFish::TurnBack() {
  co_await engine::NextFrame();
  direction = direction * -1.0f;
  // The body must face the way it swims: a direction of +z turned to -z gives a yaw of 180, and
  // the next turn gives 0.
  transform().setEulerAngles({0, direction.z < 0 ? 180.0f : 0.0f, 0});
  co_await engine::WaitForSeconds(kWallRearm);
  dirChangeActive = true;
}

}  // namespace Maulfin2
