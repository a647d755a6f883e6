#pragma once

#include "engine/core/GameObject.h"
#include "src/shell/sound/ModeSoundManager.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Stillfire {

// The BrawlShoot arena's sounds: every effect a one-shot on the manager's own source, the menu
// and match music on the music source. Clips are set by name (a missing sound file plays as a
// placeholder tone).
class SoundManagerShooter : public ModeSoundManager<SoundManagerShooter> {
 public:
  Clip collectKeySFX, playSFX, goSFX, holedSFX, doneSFX, winSFX, loseSFX, shieldDamage, menuBg, bg,
      botDieSFX, zombiedeadSFX, powerUpSFX, timerPop, timeUp, gameOverFX;
  ClipList shootSFX, zombieAtcSFX, botDamageSFX, playerDamageSFX;

  // The manager's object with its effect source, a music source and every clip.
  static engine::GameObject& Build(engine::Transform* parent = nullptr);

  void PlayButtonSFX() { PlaySFX(playSFX); }
  void PlayHoledSFX() { PlaySFX(holedSFX); }
  void PlayDoneSFX() { PlaySFX(doneSFX); }
  void PlayMainMenuAudio() { PlayMusic(menuBg); }
  void PlayBackGroundAudio() { PlayMusic(bg); }
  void randomShoot() { PlayRandom(shootSFX); }
  void randomPlayerDamage() { PlayRandom(playerDamageSFX); }
  void randomenemyDamage() { PlayRandom(botDamageSFX); }
  void randomzombieAtck() { PlayRandom(zombieAtcSFX); }

  // Plays a clip field on the scene's manager; nothing without one.
  static void Play(Clip SoundManagerShooter::*clip) {
    if (SoundManagerShooter* s = Instance()) s->PlaySFX(s->*clip);
  }
};

}  // namespace Stillfire
