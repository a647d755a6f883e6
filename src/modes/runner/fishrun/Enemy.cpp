/*
 * Moves an enemy's model through its two reactions: a lunge when the player enters its trigger and
 * a sinking death when Death is called. Both switch off the enemy's collider, and dead_ makes sure
 * the death plays once and no lunge follows it.
 */
#include "src/modes/runner/fishrun/Enemy.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace Quakestride {

void Enemy::OnTriggerEnter(engine::Collider& other) {
  if (dead_ || !_anim || !other.gameObject().CompareTag("Player")) return;
  if (auto* own = gameObject().GetComponent<engine::Collider>()) own->setEnabled(false);
  engine::DOMoveZ(_anim->transform(), other.transform().position().z, _moveTime);
}

void Enemy::Death() {
  if (dead_) return;
  dead_ = true;
  if (auto* own = gameObject().GetComponent<engine::Collider>()) own->setEnabled(false);
  if (!_anim) return;
  engine::Transform& model = _anim->transform();
  for (auto* mesh : _anim->GetComponentsInChildren<engine::MeshView>())
    mesh->color = engine::Color::FromRGBA8(20, 20, 24);
  // Stops a lunge still running, so it does not pull against the sinking.
  engine::DOKill(model);
  engine::DOLocalMoveY(model, -1, 2);
  engine::DOLocalRotate(model, {-180, 0, 0}, 0.5f);
  StartCoroutine([](engine::Handle<engine::GameObject> anim) -> engine::Routine {
    // Longer than the two-second sink, so the model is removed only after it has gone down.
    co_await engine::WaitForSeconds(3);
    if (anim) engine::GameObject::Destroy(*anim);
  }(_anim));
}

}  // namespace Quakestride
