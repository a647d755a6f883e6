#pragma once

#include "src/modes/arena/breach/SoundBoard.h"

namespace engine {
class Transform;
}

namespace Maulfin2 {

// The survival round's music and effects, one per scene: a calm tune from the manager's first
// frame, the hunt's music from the round's start, and the shark's, the prey's and the panels'
// effects. Callers play a clip field without caring whether the scene has a manager:
//
//   SoundManager::PlayShared(&SoundManager::SplashSFX);
class SoundManager : public Reefgulp::SoundBoard {
 public:
  ClipList AttackSFX, ScreamMaleFXs, ScreamFemaleFXs, panicScubaSFXs, panicBirdSFXs;
  Clip bg, startBG, DeathSFX, PlayButton, VictorySFX, victoryBreachSFX, DefeatSFX, SplashSFX,
      ScreamSFX, CoinFlyFX, sharkHitSFX, criticalHealthSFX, tapBtn;
  static constexpr float kScreamDelay = 0.4f;

  static SoundManager* Instance();
  static void PlayShared(Clip SoundManager::*clip);
  static void PlayRandomShared(ClipList SoundManager::*clips);
  // The beach's scream, 0.4 s after the call.
  static void PlayScreamShared();
  static engine::GameObject& Build(engine::Transform* parent = nullptr);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlayBackGroundAudio() { PlayMusic(bg); }
  void PlayStartBackGroundAudio() { PlayMusic(startBG); }
  Clip GetRandomAttackSFX() { return RandomOf(AttackSFX); }

 private:
  void LoadClips();
};

}  // namespace Maulfin2
