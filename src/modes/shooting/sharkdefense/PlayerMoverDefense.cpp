/*
 * Drives one unit from its start to its end: fixed steps move it forward, and contacts and
 * triggers decide what it meets on the way. Contacts only lower health, and the next fixed step
 * turns a health of zero into a death. Towers and gates remove the unit directly, without the
 * death effect. The dying_ flag is shared by all these paths, so a unit ends once and takes part
 * in nothing afterwards.
 */
#include "src/modes/shooting/sharkdefense/PlayerMoverDefense.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/sharkdefense/GameManager_def.h"
#include "src/modes/shooting/sharkdefense/LevelScaling.h"
#include "src/modes/shooting/sharkdefense/enemySpawner.h"
#include "src/modes/shooting/sharkdefense/gateScript.h"
#include "src/modes/shooting/sharkdefense/playerControllerSpawner.h"
#include "src/modes/shooting/sharkdefense/soundManagerDefense.h"

namespace wall_keep {

namespace {
bool GameOver() {
  return !GameManager_def::IsInstanceNull() && GameManager_def::Instance().isGameOver;
}
}  // namespace

// Integer division pairs the copies: i = 0 and 1 share the offset 0.5, i = 2 and 3 share 1.0. Even
// copies go to lower x, odd ones to higher x, and none stays on x itself.
float PlayerMoverDefense::GateCopyX(float x, int i) {
  const float a = static_cast<float>(i / 2 + 1) * kGateSpread;
  return i % 2 == 0 ? x - a : x + a;
}

void PlayerMoverDefense::Start() {
  levelNo_ = GameManager_def::StoredLevel();
  // Added to the template's own speed, for enemies alone. A gate copy takes over its source's
  // speed before walking on, and as gates serve player units only, no bonus is added twice.
  if (enemy) speed += LevelScaling::EnemySpeedBonus(levelNo_);
}

void PlayerMoverDefense::FixedUpdate() {
  if (GameOver()) {
    // The battle is over: every unit left on the field goes up in a puff.
    Die();
    return;
  }
  if (dying_) return;
  const float step = engine::Process::Current().clock().fixedDeltaTime();
  transform().setPosition(transform().position() + transform().forward() * speed * step);
  if (lookActive_)
    if (engine::Transform* target = lookObject_.get()) {
      // The target's height is replaced by the unit's own, so the unit turns on the level and its
      // forward walk doesn't climb or sink. If the target is gone, the unit keeps its last
      // heading.
      engine::Vector3 at = target->position();
      at.y = transform().position().y;
      transform().LookAt(at);
    }
  // Tested here and not at the contact, so several meetings between two steps can take health
  // below zero; hence <= and not ==.
  if (health <= 0) Die();
}

// Hides the model and switches the collider off at once, but keeps the object for half a second so
// that the effect can be seen. FixedUpdate calls this on every step after the battle ends; the
// flag lets only the first call start the removal.
void PlayerMoverDefense::Die() {
  if (dying_) return;
  dying_ = true;
  speed = 0;
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
  if (auto* body = sphereC.get()) body->setEnabled(false);
  if (auto* fx = destroyParticle.get()) fx->SetActive(true);
  StartCoroutine(RemoveLater());
}

engine::Routine PlayerMoverDefense::RemoveLater() {
  co_await engine::WaitForSeconds(0.5f);
  engine::GameObject::Destroy(gameObject());
}

void PlayerMoverDefense::OnCollisionEnter(const engine::Collision& collision) {
  if (GameOver() || dying_ || !collision.gameObject || !collision.collider) return;
  engine::GameObject& other = *collision.gameObject;
  // Units of one side pass through each other after their first touch.
  const char* ownTag = enemy ? kEnemyTag : kPlayerTag;
  if (other.CompareTag(ownTag)) {
    if (auto* body = sphereC.get()) engine::Physics::IgnoreCollision(*body, *collision.collider);
    return;
  }
  // A meeting is the player unit's to settle, so it costs each side exactly one point.
  if (enemy || !other.CompareTag(kEnemyTag)) return;
  auto* rival = other.GetComponent<PlayerMoverDefense>();
  // A rival already dying costs nothing and loses nothing more.
  if (!rival || rival->dying_) return;
  if (soundManagerDefense* sounds = DefenseSounds()) sounds->PlaySFX(sounds->killSfx);
  --health;
  --rival->health;
  // After the trade the pair is ignored, so the same two units can't trade again while they
  // overlap. A unit of health 3 meeting one of health 1 leaves 2 and 0, and walks on through.
  if (auto* body = sphereC.get()) engine::Physics::IgnoreCollision(*body, *collision.collider);
}

void PlayerMoverDefense::OnTriggerEnter(engine::Collider& other) {
  if (GameOver() || dying_) return;
  engine::GameObject& obj = other.gameObject();
  // The line leads to its target through the hierarchy: the first child of the line's parent is
  // what the unit turns to. A later line replaces the target.
  if (obj.CompareTag(enemy ? "lookLine" : "lookLineEnemy")) {
    engine::Transform* parent = obj.transform().parent();
    if (parent && parent->childCount() > 0) {
      lookActive_ = true;
      lookObject_ = parent->GetChild(0)->handle<engine::Transform>();
    }
  } else if (enemy && obj.CompareTag("playerSpawner")) {
    if (auto* tower = obj.GetComponentInParent<playerControllerSpawner>()) tower->damage();
    // Set before the removal, so another callback that still reaches this unit can't cost the
    // tower a second point.
    dying_ = true;
    engine::GameObject::Destroy(gameObject());
  } else if (!enemy && obj.CompareTag("enemySpawner")) {
    if (auto* tower = obj.GetComponentInParent<enemySpawner>()) tower->damage();
    dying_ = true;
    engine::GameObject::Destroy(gameObject());
  } else if (!enemy && obj.CompareTag("Gate")) {
    PassGate(obj);
  }
}

// The passing unit is replaced, not kept: a gate of 3 makes three new units at its position and
// removes the original. A gate object without a gateScript counts as 1, and a unit without a
// template leaves no copies.
void PlayerMoverDefense::PassGate(engine::GameObject& gate) {
  auto* value = gate.GetComponentInParent<gateScript>();
  const int copies = value ? value->gateValue : 1;
  if (soundManagerDefense* sounds = DefenseSounds()) sounds->PlaySFX(sounds->gateSfx);
  if (auto* body = sphereC.get()) body->setEnabled(false);
  const engine::Vector3 at = transform().position();
  for (int i = 0; i < copies && copyTemplate; ++i) {
    engine::GameObject& copy = copyTemplate();
    copy.transform().setPosition(at);
    auto* unit = copy.GetComponent<PlayerMoverDefense>();
    if (!unit) continue;
    unit->health = health;
    unit->speed = speed;
    // The copy starts where the gate was touched. With its collider off for a second it can slide
    // to its place, which takes half of that, without setting off the gate or its fellow copies.
    unit->temporaryColliderOff();
    unit->MovementX(GateCopyX(at.x, i));
  }
  // A gate of no value removes the unit that passes it.
  dying_ = true;
  engine::GameObject::Destroy(gameObject());
}

void PlayerMoverDefense::MovementX(float x) {
  engine::DOMoveX(transform(), x, 0.5f).SetTarget(transform());
}

void PlayerMoverDefense::temporaryColliderOff() {
  StartCoroutine(tempOffCollider());
}

engine::Routine PlayerMoverDefense::tempOffCollider() {
  if (auto* body = sphereC.get()) body->setEnabled(false);
  co_await engine::WaitForSeconds(1.0f);
  // The handle is looked up again after the wait, because the collider may have gone in the
  // meantime.
  if (auto* body = sphereC.get()) body->setEnabled(true);
}

}  // namespace wall_keep
