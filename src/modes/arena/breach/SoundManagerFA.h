#pragma once

#include "src/modes/arena/breach/SoundBoard.h"

namespace engine {
class Transform;
}

namespace Reefgulp {

// The evolution round's music and effects, one per scene (the first to wake; a later one
// destroys its own object): the music plays from the manager's first frame and stops with the
// scene. Callers play a clip field without caring whether the scene has a manager:
//
//   SoundManagerFA::Play(&SoundManagerFA::powerClock);
class SoundManagerFA : public SoundBoard {
 public:
  ClipList AttackSFX;  // bites
  Clip bg, DeathSFX, SharkDeathSFX, PlayButton, healthPickUpSFX, VictorySFX, DefeatSFX, evolveSFX,
      splash, powerClock, timeWarning;

  static SoundManagerFA* Instance();
  static void Play(Clip SoundManagerFA::*clip);
  // A random bite of the scene's manager; nothing without one.
  static void PlayRandomAttack();
  static engine::GameObject& Build(engine::Transform* parent = nullptr);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlayBackGroundAudio() { PlayMusic(bg); }
  Clip GetRandomAttackSFX() { return RandomOf(AttackSFX); }

 private:
  void LoadClips();
};

}  // namespace Reefgulp
