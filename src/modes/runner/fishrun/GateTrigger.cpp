/*
 * Works a floor switch when the player enters it: the button sinks, the barrier is switched off,
 * and then either the bridge turns down or both doors swing open. Parts that are not set are
 * skipped.
 */
#include "src/modes/runner/fishrun/GateTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/runner/fishrun/SoundManager.h"

namespace Quakestride {

void GateTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  SoundManager::Play(&SoundManager::ButtonSFX);
  // The first child has to be the button; LevelLibrary creates it before the other parts.
  if (transform().childCount() > 0)
    engine::DOLocalMoveY(*transform().children().front(), kSunkY, 0.1f);
  if (Bridge_Collider) Bridge_Collider->SetActive(false);
  if (!IsGate) {
    if (Bridges) engine::DORotate(Bridges->transform(), {0, 0, 0}, 0.2f);
    return;
  }
  SoundManager::Play(&SoundManager::GateOpenSFX);
  if (gate1) engine::DOLocalRotate(gate1->transform(), {0, -90, 0}, 0.2f);
  if (gate2) engine::DOLocalRotate(gate2->transform(), {0, 90, 0}, 0.2f);
}

}  // namespace Quakestride
