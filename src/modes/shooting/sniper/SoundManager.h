#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

// The Sniper scene's music and effect sounds. The first one to wake is the scene's.
class SoundManager : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using ClipList = std::vector<Clip>;

  engine::Handle<engine::AudioSource> sfxAuidoSource;
  engine::Handle<engine::AudioSource> backgroundAudioSource;
  Clip backgroudMusic, ScopeOn, ScopeOff, tapToStart, missionComplete, missionFailed, warningAlert,
      headShot, btnTap, coinFly, missShot, oppnentBullethit, victoryGunfireSFX, zoomBar;
  ClipList bulletSounds;  // named by weapon id
  ClipList enemyShots, killSFX;

  static SoundManager* SharedManager();
  // The manager object with its two sources and the clips.
  static engine::GameObject& Build(engine::Transform* parent);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlaySFX(const Clip& audioClip);
  // A clip of this manager by its field's name ("btnTap", "tapToStart", "coinFly" ...); nothing
  // for another name.
  void PlaySFX(const std::string& clipName);
  void PlayRandomEnemyShot();
  void PlayRandomKill();
  // The first bullet clip named `soundId`; nothing when none is.
  void PlayBulletSound(const std::string& soundId);
  void PlayBackGroundAudio();

 private:
  void LoadClips();
  void PlayRandom(const ClipList& clips);
};

}  // namespace Longsight
