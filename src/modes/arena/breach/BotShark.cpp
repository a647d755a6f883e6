/*
 * Plays a scene shark's bites and its death. Start finds an animator, each trigger contact with
 * prey bites and destroys that prey, and Die runs a single time behind the isDead flag, which also
 * ends the biting.
 */
#include "src/modes/arena/breach/BotShark.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/arena/breach/Burst.h"
#include "src/modes/arena/breach/Chaser.h"
#include "src/modes/arena/breach/SharkMoveFA.h"
#include "src/modes/arena/breach/SoundManagerFA.h"

namespace Reefgulp {

void BotShark::Start() {
  // An animator assigned beforehand is kept.
  if (!anim)
    if (auto* found = gameObject().GetComponentInChildren<engine::Animator>(true))
      anim = found->handle<engine::Animator>();
}

void BotShark::OnTriggerEnter(engine::Collider& other) {
  if (isDead) return;
  engine::GameObject& prey = other.gameObject();
  if (!prey.CompareTag("SmallFish") && !prey.CompareTag("Min")) return;
  Attack();
  engine::GameObject::Destroy(prey);
}

void BotShark::Attack() {
  if (auto* a = anim.get()) a->SetTrigger("Attack");
}

void BotShark::Die() {
  if (isDead) return;
  isDead = true;
  if (auto* cruise = gameObject().GetComponent<SharkMoveFA>()) {
    cruise->StopMovement();
    cruise->setEnabled(false);
  }
  if (auto* hunt = gameObject().GetComponent<Chaser>()) hunt->setEnabled(false);
  if (auto* fx = deathFx.get()) {
    fx->transform().setPosition(transform().position());
    fx->SetActive(true);
  }
  engine::DOLocalRotate(transform(), {0, 0, 180}, kRollSeconds);
  // SceneShark builds this body kinematic and without gravity, so both settings have to flip
  // before the shark can sink.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) {
    body->setIsKinematic(false);
    body->setUseGravity(true);
  }
  SoundManagerFA::Play(&SoundManagerFA::SharkDeathSFX);
  Burst::Spawn(transform().position(), Burst::kDeath);
  // Child colliders go too, inactive ones included, so a separate mouth collider stops meeting
  // prey along with the body.
  for (auto* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) c->setEnabled(false);
}

}  // namespace Reefgulp
