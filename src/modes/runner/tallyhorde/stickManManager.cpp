/*
 * Decides what a crowd member does on touching something, by the other object's tag: a spike kills
 * it, an enemy is traded one for one, and a jump pad sends it up. All deaths go through Die.
 * Walking and jumping are two tweens on the same transform, so a jump cancels the walk and asks
 * the crowd for a new formation when it lands.
 */
#include "src/modes/runner/tallyhorde/stickManManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/runner/tallyhorde/CrowdPoints.h"
#include "src/modes/runner/tallyhorde/CrowdSound.h"
#include "src/modes/runner/tallyhorde/PlayerManager.h"

namespace {

// An enemy member taken by a crowd member: its collider goes off, so that no second member can
// take it in the same step.
bool TakeEnemy(engine::Collider& enemy) {
  if (!enemy.enabled() || enemy.gameObject().pendingDestroy()) return false;
  enemy.setEnabled(false);
  engine::GameObject::Destroy(enemy.gameObject());
  return true;
}

}  // namespace

void stickManManager::PopSound() {
  CrowdSound::PlayPop();
}

void stickManManager::OnTriggerEnter(engine::Collider& other) {
  // A dead member may still get trigger calls before its object is really removed; without this
  // check it could take a second enemy.
  if (gone_) return;
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag("Spike")) {
    PopSound();
    Die();
    if (PlayerManager* crowd = PlayerManager::PlayerManagerInstance()) crowd->RequestRegroup();
  } else if (obj.CompareTag("red")) {
    FightEnemy(other);
  } else if (obj.CompareTag("jump")) {
    Jump();
  }
}

void stickManManager::FightEnemy(engine::Collider& enemy) {
  // If two members touch the same enemy, the first takes it, scores one point and dies; the second
  // gets false here and lives on.
  if (!TakeEnemy(enemy)) return;
  if (CrowdPoints* points = CrowdPoints::Instance()) points->IncreasePoints(1);
  PopSound();
  Die();
}

void stickManManager::Die() {
  gone_ = true;
  for (engine::Collider* c : gameObject().GetComponents<engine::Collider>()) c->setEnabled(false);
  if (blood) blood(transform().position());
  // Both tweens are stopped before the object goes, so neither moves a member that is already out
  // of play.
  move_.Kill();
  jump_.Kill();
  engine::GameObject::Destroy(gameObject());
}

void stickManManager::MoveTo(const engine::Vector3& place, float seconds) {
  // The earlier walk is dropped first, or two tweens would pull the member to different places.
  move_.Kill();
  move_ = engine::DOLocalMove(transform(), place, seconds).SetEase(engine::Ease::OutBack);
}

void stickManManager::Jump() {
  if (jumping_) return;
  jumping_ = true;
  engine::Transform& t = transform();
  // The walk also writes the local height and would fight the jump's arc.
  move_.Kill();
  const engine::Vector3 from = t.localPosition();
  auto self = handle<stickManManager>();
  jump_ = engine::DOValue(0, 1, kJumpSeconds,
                          [self, from](float s) {
                            if (stickManManager* m = self.get()) {
                              engine::Vector3 p = m->transform().localPosition();
                              // A parabola over s from 0 to 1: the rise is 0 at both ends, 0.75 at
                              // s = 0.25 and the full kJumpHeight of 1 at s = 0.5. Only y is
                              // replaced.
                              p.y = from.y + 4 * kJumpHeight * s * (1 - s);
                              m->transform().setLocalPosition(p);
                            }
                          })
              .SetTarget(t)
              .OnComplete([self] {
                stickManManager* m = self.get();
                if (!m) return;
                m->jumping_ = false;
                // The jump cut the walk short, so the member may have landed away from its place
                // in the formation.
                if (PlayerManager* crowd = PlayerManager::PlayerManagerInstance())
                  crowd->RequestFormation();
              });
}
