/*
 * Runs one enemy group from spawn to the end of its fight. Start fills the holder with members,
 * adds the boss for an end-of-line group and lays the children out; Update moves the members only
 * after AttackThem has set the target and the attack flag. The children of this transform are the
 * group's state, so the count and the fight loops filter them through Fighter. StopAttacking also
 * turns off the crowd's gameState.
 */
#include "src/modes/runner/tallyhorde/enemyManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/tallyhorde/PlayerManager.h"

namespace {

// Destroyed members can still be listed as children, so they are filtered out here along with the
// boss. A null boss excludes nobody.
bool Fighter(const engine::Transform& child, const engine::Transform* boss) {
  return &child != boss && !child.gameObject().pendingDestroy();
}

}  // namespace

void enemyManager::Start() {
  // Half a turn about the vertical axis: the members face the crowd coming at them.
  const engine::Quaternion facing = engine::Quaternion::Euler(0, 180, 0);
  if (stickMan)
    for (int i = 0; i < spawnAmmount; ++i) {
      engine::GameObject& member = stickMan(transform());
      member.transform().setLocalPosition({});
      member.transform().setLocalRotation(facing);
      if (_isEol)
        for (engine::MeshView* mesh : member.GetComponentsInChildren<engine::MeshView>(true))
          mesh->enabled = false;
    }
  if (_isEol) SpawnBoss();
  ShowCount(transform().childCount());
  // The layout places each child, the boss included, so the boss's tweens must come after it; the
  // other way round, the layout would overwrite their work.
  FormatStickMan();
  if (engine::Transform* b = boss_.get()) {
    engine::DOLocalMoveY(*b, 0.22f, 0.2f);
    engine::DOLocalMoveZ(*b, 3.49f, 0.2f);
  }
}

void enemyManager::SpawnBoss() {
  if (!_boss) return;
  engine::GameObject& boss = _boss(transform());
  boss.transform().setLocalRotation(engine::Quaternion::Euler(0, 180, 0));
  boss_ = boss.transform().handle<engine::Transform>();
}

void enemyManager::FormatStickMan() {
  const auto& children = transform().children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    // The children form a spiral: the angle grows by Radius radians per index and the distance
    // with the square root of the index, which keeps the spacing even as the group grows. With the
    // defaults, index 0 sits in the centre and index 4 at distance 0.4 and angle 9.6, about
    // (-0.39, -0.07) in x and z.
    const float r = DistanceFactor * std::sqrt(static_cast<float>(i));
    children[i]->setLocalPosition(
        {r * std::cos(Radius * i), kFormationHeight, r * std::sin(Radius * i)});
  }
}

void enemyManager::ShowCount(int count) {
  engine::Text* text = CounterTxt.get();
  if (!text) return;
  text->setText(std::to_string(std::max(count, 0)));
  // A group counted out during its fight shows no banner over the fighting crowd.
  if (count <= 0 && attack && transform().parent() && transform().parent()->childCount() > 0)
    transform().parent()->GetChild(0)->gameObject().SetActive(false);
}

int enemyManager::FightersLeft() const {
  const engine::Transform* b = boss_.get();
  return static_cast<int>(
      std::count_if(transform().children().begin(), transform().children().end(),
                    [b](const engine::Transform* c) { return Fighter(*c, b); }));
}

engine::Transform* enemyManager::FirstFighter() const {
  const engine::Transform* b = boss_.get();
  for (engine::Transform* c : transform().children())
    if (Fighter(*c, b)) return c;
  return nullptr;
}

void enemyManager::AttackThem(engine::Transform& enemyForce) {
  enemy = enemyForce.handle<engine::Transform>();
  attack = true;
  SetRun(true);
}

void enemyManager::StopAttacking() {
  // The enemy handle stays set; clearing the flag is what stops Update.
  attack = false;
  if (PlayerManager* crowd = PlayerManager::PlayerManagerInstance()) crowd->gameState = false;
  SetRun(false);
}

void enemyManager::SetRun(bool run) {
  for (engine::Transform* c : transform().children())
    if (auto* animator = c->gameObject().GetComponent<engine::Animator>())
      animator->SetBool("run", run);
}

void enemyManager::Update() {
  engine::Transform* crowd = enemy.get();
  if (!attack || !crowd || FightersLeft() == 0) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  engine::Vector3 toCrowd = crowd->position() - transform().position();
  toCrowd.y = 0;
  const engine::Transform* b = boss_.get();
  // A group standing right on the crowd's spot gives no direction to look in, so the turn is
  // skipped. Otherwise each frame covers dt * 3 of the remaining turn, 0.05 at 60 frames a second.
  if (toCrowd.sqrMagnitude() > 1e-6f) {
    const engine::Quaternion look = engine::Quaternion::LookRotation(toCrowd.normalized());
    for (engine::Transform* c : transform().children())
      if (Fighter(*c, b)) c->setRotation(engine::Quaternion::Slerp(c->rotation(), look, dt * 3));
  }
  PlayerManager* crowdManager = crowd->gameObject().GetComponent<PlayerManager>();
  if (!crowdManager) return;
  const auto members = crowdManager->Members();
  if (members.empty()) return;
  const engine::Vector3 target = members.front()->position();
  const engine::Vector3 crowdAt = crowd->position();
  // The share of the gap closed per frame, about 0.033 at 60 frames a second. The clamp keeps a
  // frame longer than half a second from carrying a member past its target.
  const float f = std::clamp(2 * dt, 0.0f, 1.0f);
  for (engine::Transform* c : transform().children()) {
    if (!Fighter(*c, b)) continue;
    engine::Vector3 p = c->position();
    // Within reach a member closes in on the first crowd member's position on all three axes,
    // height included.
    if ((p - target).magnitude() < PlayerManager::kReach) {
      c->setPosition(p + (target - p) * f);
      continue;
    }
    // Farther away the member runs at the crowd, keeping its height.
    engine::Vector3 run{crowdAt.x - p.x, 0, crowdAt.z - p.z};
    const float distance = run.magnitude();
    // The step is capped at the remaining distance, so a long frame stops at the crowd's position.
    // With dt 0.02 a member moves 0.04. The check on distance avoids a division by zero.
    if (distance > 1e-4f) p = p + run * (std::min(kRunSpeed * dt, distance) / distance);
    c->setPosition(p);
  }
}
