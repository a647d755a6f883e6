/*
 * Moves a missile towards the player and removes it after a fixed life. Start looks up the target
 * once and starts the timer, Update chases the target, and the coroutine ends with the blast
 * whether or not the target was reached.
 */
#include "src/modes/arena/brawl/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/CameraController.h"

namespace Tidebrawl {

void Bullet::Start() {
  if (engine::GameObject* player = engine::GameObject::FindWithTag("PlayerShark"))
    target = player->handle<engine::GameObject>();
  StartCoroutine(SelfDestroyMissile());
}

void Bullet::Update() {
  if (!target) return;
  const engine::Vector3 goal = target->transform().position();
  const float step = moveSpeed * engine::Process::Current().clock().deltaTime();
  transform().setPosition(engine::Vector3::MoveTowards(transform().position(), goal, step));
  // At the goal there is no direction left to look in, so the turn is skipped within 0.001 units.
  if ((goal - transform().position()).sqrMagnitude() > 1e-6f) transform().LookAt(goal);
}

engine::Routine Bullet::SelfDestroyMissile() {
  co_await engine::WaitForSeconds(BrawlTuning::kMissileLife);
  // Only the mesh is hidden at first; the object must live 0.2 s longer for the blast to be seen.
  if (auto* view = gameObject().GetComponentInChildren<engine::MeshView>(true))
    view->enabled = false;
  if (BlastFX) BlastFX->SetActive(true);
  if (auto* cam = Tidebrawl::CameraController::Instance()) cam->BlastShake();
  co_await engine::WaitForSeconds(BrawlTuning::kMissileBlast);
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Tidebrawl
