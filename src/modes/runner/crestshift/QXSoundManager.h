#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace Quakestride {

// The transform runner's sound effects, one-shots on the manager's own source. A scene without a
// manager plays nothing: QXSoundManager::Play(&QXSoundManager::Tap).
class QXSoundManager : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static QXSoundManager* SharedManager();
  static void Play(Clip QXSoundManager::*clip);
  static engine::GameObject& Build(engine::Transform* parent = nullptr);

  Clip Tap, Booost, EOL, Death, Stone, FruitCollect, DiamondCollect, Evolve, Kill, WallHit,
      EnemyHitPlayer, SuperLaser, BatBlade, SizeUp, Webshoot, PlusGlass, MinusGate, Gungate,
      GunShot, Attack, ButtonSFX, GateOpenSFX, HitByEnemySFX, ClimbSound, FinalPortal;

  void Awake() override;
  void OnDestroy() override;
  void PlaySFX(const Clip& clip);
  void StopSFX();
  // Plays the clip one second (game time) later.
  void PlaySFXDelayed(const Clip& clip);

 private:
  engine::Handle<engine::AudioSource> sfxAuidoSource;
};

}  // namespace Quakestride
