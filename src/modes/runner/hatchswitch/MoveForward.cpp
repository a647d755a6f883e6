/*
 * Resolves what a charging model strikes and brings the model back to its hero. A hit on a tank,
 * chopper or ice clears the Charge flag on the EndDetector, switches the model's own collider off
 * and starts BackLater, which waits and then calls BackToOld. The collider comes on again when
 * that move ends, about 0.7 seconds after the hit (0.5 waiting, 0.2 moving).
 */
#include "src/modes/runner/hatchswitch/MoveForward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/hatchswitch/CollsionDetector.h"
#include "src/modes/runner/hatchswitch/EndDetector.h"
#include "src/modes/runner/hatchswitch/KEnemy.h"
#include "src/modes/runner/hatchswitch/SM.h"

namespace Beatlaw {

namespace {
// An index past the last child is ignored, so an enemy with fewer parts is accepted.
void SetChildActive(engine::Transform& t, int index, bool active) {
  if (index < t.childCount())
    t.children()[static_cast<std::size_t>(index)]->gameObject().SetActive(active);
}
}  // namespace

void MoveForward::Start() {
  StartPos = transform().localPosition();
  if (!E)
    if (auto* reach = gameObject().GetComponentInParent<EndDetector>())
      E = reach->handle<EndDetector>();
}

void MoveForward::SetOwnCollider(bool on) {
  if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->setEnabled(on);
}

void MoveForward::ColliderEnable(engine::Collider& collider) {
  collider.setEnabled(true);
}

void MoveForward::BackLater() {
  // The handle goes in as a parameter because the coroutine copies its parameters into its frame;
  // a capture would live in the lambda, which is gone when the wait ends.
  StartCoroutine([](engine::Handle<MoveForward> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kBackAfter);
    if (self) self->BackToOld();
  }(handle<MoveForward>()));
}

void MoveForward::OnTriggerEnter(engine::Collider& other) {
  // Only a charge hits: the model riding with its hero passes what the hero passes.
  if (!E || !E->Charge || !other.enabled()) return;
  engine::GameObject& obj = other.gameObject();
  if (!obj.CompareTag("Enemy")) return;
  auto* enemy = obj.GetComponent<KEnemy>();
  if (!enemy) return;
  switch (enemy->EnemyType) {
    case eEnemyType::Tank: {
      SM::Play(&SM::TankHit);
      if (enemy->Anim) enemy->Anim->setEnabled(false);
      SetOwnCollider(false);
      CollsionDetector* hero = E->c.get();
      if (hero) {
        hero->PlayAttack();
        if (hero->HitVFXDino) {
          engine::GameObject& burst = hero->HitVFXDino(nullptr);
          burst.transform().setPosition(obj.transform().position());
          StartCoroutine([](engine::Handle<engine::GameObject> spot) -> engine::Routine {
            co_await engine::WaitForSeconds(1.0f);
            if (spot) engine::GameObject::Destroy(*spot);
          }(burst.handle<engine::GameObject>()));
        }
        hero->ColleactableIncreae(enemy->PlayerLevel);
        hero->Scale(0.2f);
      }
      ++tanksBeaten;
      BackLater();
      other.setEnabled(false);
      // The children go by the order in which MakeEnemy creates them: 0 the model, 1 the wreck, 2
      // the level label.
      SetChildActive(obj.transform(), 0, false);
      SetChildActive(obj.transform(), 1, true);
      SetChildActive(obj.transform(), 2, false);
      // The tank's object stays in the scene, so its Update would go on firing without this.
      enemy->CanShoot = false;
      E->Charge = false;
      break;
    }
    // The chopper's collider stays on and its children are untouched, so the level check in KEnemy
    // still applies to a hero that reaches it.
    case eEnemyType::Chopper:
      E->Charge = false;
      BackLater();
      SetOwnCollider(false);
      break;
    case eEnemyType::Ice:
      SM::Play(&SM::Punch);
      E->Charge = false;
      BackLater();
      SetOwnCollider(false);
      other.setEnabled(false);
      SetChildActive(obj.transform(), 0, true);
      SetChildActive(obj.transform(), 1, false);
      break;
    default:
      break;
  }
}

void MoveForward::BackToOld() {
  engine::DOLocalMove(transform(), StartPos, kBackSeconds)
      .SetTarget(transform())
      .OnComplete([self = handle<MoveForward>()] {
        if (!self) return;
        self->SetOwnCollider(true);
        if (self->E) self->E->Charge = false;
      });
}

}  // namespace Beatlaw
