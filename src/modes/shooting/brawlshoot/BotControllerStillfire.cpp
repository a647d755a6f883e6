/*
 * Drives one enemy from spawn to removal. Start drops it if it does not belong in this kind of
 * match, otherwise sets its health, speed and first destination. While the match runs, each fixed
 * step either turns it to a player within reach and fires, or walks it to its destination and
 * deals with bumps. Hits arrive through damage, and the last one leads to Die, which reports the
 * kill and removes the object a second later.
 */
#include "src/modes/shooting/brawlshoot/BotControllerStillfire.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Clock.h"
#include "src/modes/shooting/brawlshoot/BotBullet.h"
#include "src/modes/shooting/brawlshoot/DamageFlash.h"
#include "src/modes/shooting/brawlshoot/FighterHealthBar.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/SoundManagerShooter.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace {

using Stillfire::GameManagerIdle;
using Stillfire::SoundManagerShooter;

Stillfire::playerControllerStillfire* Player() {
  GameManagerIdle* m = GameManagerIdle::Instance();
  engine::GameObject* obj = m ? m->playerGameObject.get() : nullptr;
  auto* p = obj ? obj->GetComponent<Stillfire::playerControllerStillfire>() : nullptr;
  // A dead player counts as none, so callers need only a null check.
  return p && !p->dead ? p : nullptr;
}

}  // namespace

void BotControllerStillfire::Start() {
  GameManagerIdle* m = GameManagerIdle::Instance();
  const bool bossMatch = m && m->isBossMode;
  if (!PlaysIn(bossMatch)) {
    engine::GameObject::Destroy(gameObject());
    // Returning here keeps an enemy marked for destruction from being set up as well.
    return;
  }
  if (isBoss)
    initBoss();
  else
    init();
}

void BotControllerStillfire::init() {
  maxhealth = health = kHealth;
  // The upper end of the integer range is excluded, as the index picks below rely on, so the speed
  // changes by -0.5 to +0.9 in steps of 0.1.
  speed += static_cast<float>(engine::Process::Current().random().Range(-5, 10)) / 10.0f;
  healthBarTimer = 1;
  // The waypoints must be in place before SetDestination, which leaves the destination alone when
  // the list is empty.
  if (GameManagerIdle* m = GameManagerIdle::Instance()) waypoints = m->waypoints;
  SetDestination();
  stopDistance = 2.5f;
  loadBot();
}

void BotControllerStillfire::initBoss() {
  // A boss keeps its own model and waypoints and heads for the arena's middle first.
  maxhealth = health = kBossHealth;
  speed += static_cast<float>(engine::Process::Current().random().Range(-5, 10)) / 10.0f;
  healthBarTimer = 1;
  destination = {};
  stopDistance = 2.5f;
}

void BotControllerStillfire::loadBot() {
  engine::GameObject* holder = playerHolder.get();
  if (!holder) return;
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  models.EnsureTemplates();
  // Any catalogue creature but the first (the one every player starts with).
  std::vector<const AnimPreFabsList::AnimPrefab*> listed;
  // The comparison is by name, so any later entry sharing the first one's name is left out too.
  // The list holds pointers into animPrefabs and is used up within this method.
  for (const auto& prefab : models.animPrefabs)
    if (prefab.name != models.animPrefabs.front().name) listed.push_back(&prefab);
  if (listed.empty()) return;  // the scene's own body stays
  const int pick = engine::Process::Current().random().Range(0, static_cast<int>(listed.size()));
  engine::GameObject& model = models.GetAnimObject(*listed[static_cast<std::size_t>(pick)], 1);
  model.transform().SetParent(&holder->transform(), false);
  model.transform().setLocalPosition({});
  model.transform().setLocalEulerAngles({});
  model.transform().setLocalScale({kModelScale, kModelScale, kModelScale});
  // The old body goes only once the new one is in place, so an early return above never leaves the
  // enemy without one.
  if (auto* old = visual.get()) engine::GameObject::Destroy(*old);
  visual = model.handle<engine::GameObject>();
}

void BotControllerStillfire::SetDestination() {
  if (waypoints.empty()) return;
  const int i = engine::Process::Current().random().Range(0, static_cast<int>(waypoints.size()));
  destination = waypoints[static_cast<std::size_t>(i)];
}

void BotControllerStillfire::FixedUpdate() {
  GameManagerIdle* m = GameManagerIdle::Instance();
  if (!m || !m->started || m->gameOver || dead) return;
  const float dt = engine::Process::Current().clock().fixedDeltaTime();
  Stillfire::playerControllerStillfire* player = Player();
  // The distance is taken in full 3D here, whereas the turn below ignores height.
  const bool engaged = player && engine::Vector3::Distance(player->transform().position(),
                                                           transform().position()) <= reach;
  if (engaged) {
    engine::Vector3 to = player->transform().position() - transform().position();
    to.y = 0;
    if (to.magnitude() > 1e-4f) transform().setRotation(engine::Quaternion::LookRotation(to));
    AutoShoot(dt);
  }
  // The timer counts down inside the condition, so the bar is hidden once, on the step that
  // crosses zero. A hit sets it to 1, about 50 steps at 0.02.
  if (healthBarTimer > 0 && (healthBarTimer -= dt) <= 0) ShowHealthBar(false);
  // With no living player the enemy neither shoots nor walks.
  if (!engaged && player) {
    HandleBotMovement(dt);
    CheckBumps();
  }
}

void BotControllerStillfire::HandleBotMovement(float dt) {
  engine::Vector3 v = destination - transform().position();
  v.y = 0;
  auto& rng = engine::Process::Current().random();
  if (v.magnitude() >= stopDistance) {
    // Yaw is measured from the z axis, hence x before z: a destination straight along +x gives 90
    // degrees.
    const float want = std::atan2(v.x, v.z) * 180.0f / 3.14159265f;
    const float yaw = transform().eulerAngles().y;
    // DeltaAngle takes the short way round: from 350 to 10 it is +20, not -340. The clamp then
    // limits the turn to turnSpeed * dt.
    const float step =
        engine::Mathf::Clamp(engine::Mathf::DeltaAngle(yaw, want), -turnSpeed * dt, turnSpeed * dt);
    transform().setEulerAngles({0, yaw + step, 0});
    // It walks where it faces and not straight at the destination, so it follows a curve until the
    // turn is done.
    transform().setPosition(transform().position() + transform().forward() * (speed * dt));
    moveTimer -= dt;
  } else {
    // Near the destination it waits until stopTimer runs out, then picks a new waypoint and sets 2
    // or 3 seconds for the next wait. stopTimer drains only here and moveTimer only while walking.
    if (stopTimer <= 0) {
      SetDestination();
      stopTimer = static_cast<float>(rng.Range(2, 4));
    }
    stopTimer -= dt;
  }
  // A walk that takes too long is given up: a new waypoint is chosen and the next limit is 5 to 10
  // seconds.
  if (moveTimer <= 0) {
    moveTimer = static_cast<float>(rng.Range(5, 11));
    stopTimer = static_cast<float>(rng.Range(2, 4));
    SetDestination();
  }
}

void BotControllerStillfire::CheckBumps() {
  // The arena's walls hold the enemy in, and two enemies do not walk through each other; the
  // first step of a bump turns it away.
  engine::Vector3 at = transform().position();
  std::optional<engine::Vector3> bumped;
  const engine::Vector3 held{std::clamp(at.x, -arenaHalfWidth, arenaHalfWidth), at.y,
                             std::clamp(at.z, -arenaHalfDepth, arenaHalfDepth)};
  if (held.x != at.x || held.z != at.z) {
    // The bump point is the overshoot mirrored beyond the wall. With a half width of 10 and x at
    // 10.3, the enemy is put back at 10 and the bump lies at 10.6, so turning away from it points
    // inward.
    bumped = at + (at - held);
    transform().setPosition(held);
    at = held;
  }
  if (engine::GameObject* parent =
          transform().parent() ? &transform().parent()->gameObject() : nullptr)
    for (int i = 0; !bumped && i < parent->transform().childCount(); ++i) {
      auto* other =
          parent->transform().GetChild(i)->gameObject().GetComponent<BotControllerStillfire>();
      if (!other || other == this || other->dead) continue;
      if (engine::Vector3::Distance(other->transform().position(), at) < 2 * kBodyRadius)
        bumped = other->transform().position();
    }
  // Reacting on each step of a lasting contact would keep resetting the destination and both
  // timers.
  if (bumped && !bumping_) wallDestChange(*bumped);
  bumping_ = bumped.has_value();
}

void BotControllerStillfire::wallDestChange(const engine::Vector3& other) {
  engine::Vector3 away = transform().position() - other;
  away.y = 0;
  // Two enemies on the same spot give no direction, so -z is used.
  away = away.magnitude() > 1e-4f ? away.normalized() : engine::Vector3{0, 0, -1};
  destination = transform().position() + away * 5;
  // This gives three seconds of walking before the time limit can replace the escape point.
  moveTimer = stopTimer = 3;
}

void BotControllerStillfire::AutoShoot(float dt) {
  // The delay grows only on steps with the player in reach; time out of reach neither adds to it
  // nor clears it.
  shootDelay += dt;
  if (shootDelay < shootDelayMax || !bullet) return;
  shootDelay = 0;
  Stillfire::playerControllerStillfire* player = Player();
  if (!player) return;
  if (auto* sound = SoundManagerShooter::Instance()) sound->randomShoot();
  engine::GameObject& shot = bullet();
  shot.transform().setPosition(transform().position() + engine::Vector3{0, 0.6f, 0});
  // The shot gets the player's position at this moment and does not follow later movement, so a
  // moving player can dodge it.
  if (auto* b = shot.GetComponent<BotBullet>()) b->setPosition = player->transform().position();
}

void BotControllerStillfire::ShowHealthBar(bool shown) {
  if (auto* bar = healthbar.get()) bar->gameObject().SetActive(shown);
}

void BotControllerStillfire::damage() {
  if (dead) return;
  if (auto* sound = SoundManagerShooter::Instance()) sound->randomenemyDamage();
  --health;
  ShowHealthBar(true);
  // The casts keep the division from dropping to whole numbers: 2 of 3 health fills about 0.67 of
  // the bar.
  if (auto* bar = healthbar.get())
    bar->SetFill(static_cast<float>(std::max(0, health)) / static_cast<float>(maxhealth));
  if (auto* flash = gameObject().GetComponent<Stillfire::DamageFlash>(); flash && visual.get())
    flash->Flash(*visual.get(), 0.1f);
  healthBarTimer = 1;
  if (health <= 0) Die();
}

void BotControllerStillfire::Die() {
  // The flag is set first: damage returns early on it, so the kill is reported and BotCount
  // lowered only once.
  dead = true;
  gameObject().setTag("dead");
  if (auto* ui = Stillfire::UIManagerIdle::instance()) ui->EnemyKilled();
  if (GameManagerIdle* m = GameManagerIdle::Instance()) {
    // The count drops before the bar is updated, so the bar can show the new number.
    --m->BotCount;
    m->updateZombieCountBar();
  }
  ShowHealthBar(false);
  // Only the body is hidden; the object itself stays active for the coroutine that removes it.
  if (auto* v = visual.get()) v->SetActive(false);
  SoundManagerShooter::Play(&SoundManagerShooter::botDieSFX);
  if (auto* fx = botDeadfx.get()) fx->SetActive(true);
  StartCoroutine(destroyBot());
}

engine::Routine BotControllerStillfire::destroyBot() {
  co_await engine::WaitForSeconds(1);
  engine::GameObject::Destroy(gameObject());
}
