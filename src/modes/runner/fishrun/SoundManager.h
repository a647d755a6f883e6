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

// The runner's sound effects, played once each on the effect source of the manager's own object.
// Clips are set by name when the object is built (a missing sound file plays as a placeholder
// tone). Callers play a clip field without caring whether the scene has a manager:
//
//   SoundManager::Play(&SoundManager::PlusGlass);
class SoundManager : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static SoundManager* sharedInstance();
  // Plays one clip field on the scene's manager; nothing when the scene has none.
  static void Play(Clip SoundManager::*clip);
  // The manager's object with its effect source and every clip.
  static engine::GameObject& Build(engine::Transform* parent = nullptr);

  Clip KeyCollect, WallHit, HumanScream, HumanBite, FruitCollect, DiamondCollect, Evolve, Kill,
      PlusGlass, MinusGate, Gungate, GunShot, Attack, ButtonSFX, GateOpenSFX, HitByEnemySFX, Jump,
      ObsticleHit, shopBtnSFX, miniGameBtn;

  void Awake() override;
  void OnDestroy() override;
  void PlaySFX(const Clip& clip);

 private:
  void LoadClips();
  engine::Handle<engine::AudioSource> sfxAuidoSource;
};

}  // namespace Quakestride
