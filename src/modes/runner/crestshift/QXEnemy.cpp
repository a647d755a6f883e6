/*
 * Moves a road enemy's model along z: first towards the creature that entered its trigger, then,
 * on Death, 3 units ahead while it tips onto its back. The two flags let each happen once, and a
 * dead enemy no longer lunges.
 */
#include "src/modes/runner/crestshift/QXEnemy.h"

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace Quakestride {

void QXEnemy::OnTriggerEnter(engine::Collider& other) {
  if (lunged_ || dead_ || !other.gameObject().CompareTag("Player")) return;
  lunged_ = true;
  if (auto* own = gameObject().GetComponent<engine::Collider>()) own->setEnabled(false);
  if (!model) return;
  engine::Transform& m = model->transform();
  const engine::Vector3 target = other.transform().position();
  engine::DOMoveZ(m, target.z, _moveTime);
}

void QXEnemy::Death() {
  if (dead_) return;
  dead_ = true;
  if (!model) return;
  engine::Transform& m = model->transform();
  // The lunge may still be running, and both tweens write z, so it has to stop first.
  engine::DOKill(m);
  engine::DOMoveZ(m, m.position().z + 3, 1.5f).SetEase(engine::Ease::OutQuad);
  engine::DOLocalRotate(m, {-90, 0, 0}, 0.4f);
}

}  // namespace Quakestride
