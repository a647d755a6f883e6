#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class Text;
}  // namespace engine

namespace Beatlaw {

enum class eEnemyType {
  Tank = 0,
  Chopper = 1,
  Spike = 2,
  Wall = 3,
  Ice = 4,
  KyptoBlock = 5,
  KryptoCrstalguy = 6,
  ShieldGuy = 7,
  Lava = 8
};

// A road enemy: tanks and choppers carry the level a hero needs to pass them (a hero below it dies
// on contact), tanks shoot every few seconds until beaten, ice is broken by a charge, spikes and
// lava kill.
class KEnemy : public engine::Behaviour {
 public:
  static constexpr float kShotForce = 500;

  int PlayerLevel = 0;
  eEnemyType EnemyType = eEnemyType::Tank;
  engine::Handle<engine::Transform> SpwanPoint;
  std::function<engine::GameObject&()> Projectile;
  engine::Handle<engine::Text> LevelText;
  float DealyShootTime = 5.0f;
  float timer = 0;
  engine::Handle<engine::Animator> Anim;
  bool CanShoot = false;
  engine::Handle<engine::AudioSource> m_Audio;
  int shots = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Shoot();
  bool HasLevel() const {
    return EnemyType == eEnemyType::Tank || EnemyType == eEnemyType::Chopper;
  }
};

}  // namespace Beatlaw
