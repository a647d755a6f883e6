/*
 * Reacts to what comes into the reach ahead of a hero, before the hero itself gets there.
 * OnTriggerEnter sends the "Blue" marker to TurnCamera and enemies to MeetEnemy, which picks fire,
 * a charge or a win from the hero's type and level. The level itself lives in the CollsionDetector
 * held in c, and without it enemies are ignored. Timed endings run as coroutines or tween
 * callbacks that check their handles first.
 */
#include "src/modes/runner/hatchswitch/EndDetector.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/hatchswitch/CollsionDetector.h"
#include "src/modes/runner/hatchswitch/GM.h"
#include "src/modes/runner/hatchswitch/KEnemy.h"
#include "src/modes/runner/hatchswitch/MoveForward.h"
#include "src/modes/runner/hatchswitch/SM.h"

namespace Beatlaw {

// A detector already set by the scene build is kept; the search up the parents is only the
// fallback.
void EndDetector::Start() {
  if (!c)
    if (auto* hero = gameObject().GetComponentInParent<CollsionDetector>())
      c = hero->handle<CollsionDetector>();
}

engine::Transform* EndDetector::ChosenModel() const {
  if (!DinoModel) return nullptr;
  for (engine::Transform* child : DinoModel->children())
    if (child->gameObject().activeSelf()) return child;
  return nullptr;
}

void EndDetector::OnTriggerEnter(engine::Collider& other) {
  if (!enabled()) return;
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag("Blue")) {
    TurnCamera();
    return;
  }
  if (!obj.CompareTag("Enemy")) return;
  if (auto* enemy = obj.GetComponent<KEnemy>()) MeetEnemy(*enemy, other);
}

void EndDetector::TurnCamera() {
  GM* gm = GM::Instance();
  engine::Camera* camera = engine::Camera::main();
  if (!gm || !gm->FianlCamPos || !camera) return;
  // The local pose can be copied as it is because the camera and FianlCamPos hang under the same
  // carrier.
  engine::DOLocalRotate(camera->transform(), gm->FianlCamPos->localEulerAngles(), 1.5f);
  engine::DOLocalMove(camera->transform(), gm->FianlCamPos->localPosition(), 1.5f);
}

void EndDetector::MeetEnemy(KEnemy& enemy, engine::Collider& collider) {
  if (!c) return;
  // An equal level is enough: a hero at 5 beats an enemy of PlayerLevel 5.
  const bool strongEnough = c->CollectableCount >= enemy.PlayerLevel;
  if (c->Type == eType::Hero1) {
    switch (enemy.EnemyType) {
      case eEnemyType::Tank:
      case eEnemyType::Ice:
        c->PlayAttack();
        LaserEnableDisableRoutine();
        break;
      case eEnemyType::Chopper:
        if (strongEnough)
          BeatChopper(enemy, collider);
        else
          StartCharge();
        break;
      default:
        break;
    }
    return;
  }
  switch (enemy.EnemyType) {
    case eEnemyType::Tank:
      if (strongEnough) StartCharge();
      break;
    case eEnemyType::Ice:
    case eEnemyType::Chopper:
      StartCharge();
      break;
    default:
      break;
  }
}

void EndDetector::BeatChopper(KEnemy& chopper, engine::Collider& collider) {
  // A chopper is beaten once: its collider goes off with the first beating.
  if (!collider.enabled()) return;
  // The chopper's level is added before Scale tests the sum: 5 beating 5 makes 10 and grows by
  // 0.2, while 6 beating 5 makes 11 and does not grow.
  c->ColleactableIncreae(chopper.PlayerLevel);
  c->Scale(0.2f);
  collider.setEnabled(false);
  EnemyDestroyRoutine(chopper.gameObject());
  LaserEnableDisableRoutine();
}

void EndDetector::StartCharge() {
  // The looks are all inactive until a character is loaded, so a charge before that does nothing
  // and is not counted.
  engine::Transform* model = ChosenModel();
  if (!model) return;
  ++charges;
  Charge = true;
  engine::DOLocalMoveZ(*model, kChargeZ, kChargeSeconds)
      .SetEase(engine::Ease::InSine)
      .SetTarget(*model)
      .OnComplete([h = model->handle<engine::Transform>()] {
        if (!h) return;
        if (auto* mover = h->gameObject().GetComponent<MoveForward>()) mover->BackToOld();
      });
}

void EndDetector::LaserEnableDisableRoutine() {
  ++fireBursts;
  SM::Play(&SM::DragonFire);
  if (!Laser) return;
  Laser->SetActive(true);
  // The lambda takes its values as parameters because those are copied into the coroutine;
  // captures would die with the temporary lambda at the first wait.
  StartCoroutine([](engine::Handle<engine::GameObject> laser, float seconds) -> engine::Routine {
    co_await engine::WaitForSeconds(seconds);
    if (laser) laser->SetActive(false);
  }(Laser, LaserTime));
}

void EndDetector::EnemyDestroyRoutine(engine::GameObject& enemy) {
  StartCoroutine([](engine::Handle<engine::GameObject> obj) -> engine::Routine {
    co_await engine::WaitForSeconds(0.1f);
    if (!obj) co_return;
    // The enemy's children are used by position: 0 goes off, 1 comes on and 2, the level label,
    // goes off. Missing ones are skipped.
    engine::Transform& t = obj->transform();
    if (t.childCount() > 0) t.children()[0]->gameObject().SetActive(false);
    if (t.childCount() > 1) t.children()[1]->gameObject().SetActive(true);
    // A beaten chopper's level goes with it, as a beaten tank's does.
    if (t.childCount() > 2) t.children()[2]->gameObject().SetActive(false);
  }(enemy.handle<engine::GameObject>()));
}

}  // namespace Beatlaw
