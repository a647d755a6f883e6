/*
 * Reacts once to the player's touch by switching off its own collider, then either shows the
 * diver's sign or makes the parent swimmer turn and flee.
 */
#include "src/modes/runner/fishrun/Trigger.h"

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace Quakestride {

void Trigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (auto* own = gameObject().GetComponent<engine::Collider>()) own->setEnabled(false);
  if (girlDiver) {
    if (sign) sign->SetActive(true);
    return;
  }
  if (_panicTrail) _panicTrail->SetActive(true);
  engine::Transform* prey = transform().parent();
  if (!prey) return;
  // The turn is relative: a heading of 180 becomes 310.
  const float turned = prey->localEulerAngles().y + kTurn;
  engine::DOLocalRotate(*prey, {0, turned, 0}, 0.1f)
      .OnComplete([h = prey->handle<engine::Transform>()] {
        // The start is read when the turn ends, and the move runs along the parent's z axis, not
        // the new heading: 2 becomes 2.3.
        if (h) engine::DOLocalMoveZ(*h, h->localPosition().z + kFlee, 0.6f);
      });
}

}  // namespace Quakestride
