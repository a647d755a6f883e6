#include "src/modes/shooting/brawlshoot/BotControllerStillfire.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "src/modes/shooting/brawlshoot/BotBullet.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"

namespace {

using Stillfire::GameManagerIdle;

Stillfire::playerControllerStillfire* Player() {
  GameManagerIdle* m = GameManagerIdle::Instance();
  engine::GameObject* obj = m ? m->playerGameObject.get() : nullptr;
  auto* p = obj ? obj->GetComponent<Stillfire::playerControllerStillfire>() : nullptr;
  return p && !p->dead ? p : nullptr;
}

}  // namespace

void BotControllerStillfire::Start() {
  maxhealth = health = 6;
  speed += static_cast<float>(engine::Process::Current().random().Range(-5, 10)) / 10.0f;
  PickDestination();
}

void BotControllerStillfire::PickDestination() {
  GameManagerIdle* m = GameManagerIdle::Instance();
  if (!m || m->waypoints.empty()) return;
  const int i = engine::Process::Current().random().Range(0, static_cast<int>(m->waypoints.size()));
  destination = m->waypoints[static_cast<std::size_t>(i)];
}

void BotControllerStillfire::FixedUpdate() {
  GameManagerIdle* m = GameManagerIdle::Instance();
  if (!m || !m->started || m->gameOver || dead) return;
  const float dt = engine::Process::Current().clock().fixedDeltaTime();
  Stillfire::playerControllerStillfire* player = Player();
  const bool engaged = player && engine::Vector3::Distance(player->transform().position(),
                                                           transform().position()) <= reach;
  if (engaged) {
    engine::Vector3 to = player->transform().position() - transform().position();
    to.y = 0;
    if (to.magnitude() > 1e-4f) transform().setRotation(engine::Quaternion::LookRotation(to));
    AutoShoot(dt);
  } else if (player) {
    HandleBotMovement(dt);
  }
}

void BotControllerStillfire::HandleBotMovement(float dt) {
  engine::Vector3 v = destination - transform().position();
  v.y = 0;
  auto& rng = engine::Process::Current().random();
  if (v.magnitude() >= stopDistance) {
    const float want = std::atan2(v.x, v.z) * 180.0f / 3.14159265f;
    const float yaw = transform().eulerAngles().y;
    const float step =
        engine::Mathf::Clamp(engine::Mathf::DeltaAngle(yaw, want), -turnSpeed * dt, turnSpeed * dt);
    transform().setEulerAngles({0, yaw + step, 0});
    transform().setPosition(transform().position() + transform().forward() * (speed * dt));
    moveTimer -= dt;
  } else {
    if (stopTimer <= 0) {
      PickDestination();
      stopTimer = static_cast<float>(rng.Range(2, 4));
    }
    stopTimer -= dt;
  }
  if (moveTimer <= 0) {
    moveTimer = static_cast<float>(rng.Range(5, 11));
    stopTimer = static_cast<float>(rng.Range(2, 4));
    PickDestination();
  }
}

void BotControllerStillfire::AutoShoot(float dt) {
  shootDelay += dt;
  if (shootDelay < shootDelayMax || !bullet) return;
  shootDelay = 0;
  Stillfire::playerControllerStillfire* player = Player();
  if (!player) return;
  engine::GameObject& shot = bullet();
  shot.transform().setPosition(transform().position() + engine::Vector3{0, 0.6f, 0});
  if (auto* b = shot.GetComponent<BotBullet>()) b->setPosition = player->transform().position();
}

void BotControllerStillfire::damage() {
  if (dead) return;
  --health;
  if (auto* bar = healthbar.get())
    bar->setFillAmount(static_cast<float>(std::max(0, health)) / static_cast<float>(maxhealth));
  if (health <= 0) Die();
}

void BotControllerStillfire::Die() {
  dead = true;
  gameObject().setTag("dead");
  if (auto* ui = Stillfire::UIManagerIdle::instance()) ui->EnemyKilled();
  if (GameManagerIdle* m = GameManagerIdle::Instance()) {
    --m->BotCount;
    m->updateZombieCountBar();
  }
  if (auto* v = visual.get()) v->SetActive(false);
  if (auto* fx = botDeadfx.get()) fx->SetActive(true);
  StartCoroutine(destroyBot());
}

engine::Routine BotControllerStillfire::destroyBot() {
  co_await engine::WaitForSeconds(1);
  engine::GameObject::Destroy(gameObject());
}
