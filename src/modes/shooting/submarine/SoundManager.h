#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Dunetrail {

// The chase's sounds: hits, explosions and the player's death on the effect source (the audio
// source of the manager's own object), the music on a source of its own.
class SoundManager : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static SoundManager* SharedManager();

  std::vector<Clip> hitEnemySFX, hitSFX, explosionSFX;
  Clip menuBackgroundSFX, backgroundSFX, levelUpSFX, deathSFX, TapButton, CoinFly;
  engine::Handle<engine::AudioSource> backgroundAudioSource;

  void PlayExplosionSFX();
  void PlayHitSFX();
  Clip GetRandomHitSFX() const;
  void PlaySFX(const Clip& audioClip);
  void PlaySFX(engine::AudioSource& audioSource, const Clip& audioClip);
  void PlayPlayerDeathSFX();
  void PlayMainMenuAudio();
  void PlayBackGroundAudio();

  void Awake() override;
  void OnDestroy() override;

 private:
  static Clip Draw(const std::vector<Clip>& clips);
  engine::Handle<engine::AudioSource> sfxAuidoSource_;
};

}  // namespace Dunetrail
