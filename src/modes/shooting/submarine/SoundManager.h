#pragma once

#include "src/shell/sound/ModeSoundManager.h"

namespace Dunetrail {

// The chase's sounds: hits, explosions and the player's death on the effect source (the audio
// source of the manager's own object), the music on a source of its own.
class SoundManager : public ModeSoundManager<SoundManager> {
 public:
  static SoundManager* SharedManager() { return Instance(); }

  ClipList hitEnemySFX, hitSFX, explosionSFX;
  Clip menuBackgroundSFX, backgroundSFX, levelUpSFX, deathSFX, TapButton, CoinFly;

  void PlayExplosionSFX() { PlayRandom(explosionSFX); }
  void PlayHitSFX() { PlayRandom(hitSFX); }
  Clip GetRandomHitSFX() const { return Draw(hitEnemySFX); }
  using ModeSoundManager::PlaySFX;
  void PlaySFX(engine::AudioSource& audioSource, const Clip& audioClip) {
    if (audioClip) audioSource.PlayOneShot(audioClip);
  }
  void PlayPlayerDeathSFX() { PlaySFX(deathSFX); }
  void PlayMainMenuAudio() { PlayMusic(menuBackgroundSFX); }
  void PlayBackGroundAudio() { PlayMusic(backgroundSFX); }
};

}  // namespace Dunetrail
