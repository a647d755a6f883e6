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
class Slider;
class Transform;
}  // namespace engine

// The home scene's music and sound effects (the Brawl arena that runs in the home scene included):
// one source for the background music, one for effects, and the clips set on the scene object.
// Callers reach it through SharedManager() and pass one of its clip fields to PlaySFX:
//
//   if (auto* sound = SoundManager::SharedManager()) sound->PlaySFX(sound->TapButton);
//   SoundManager::PlayShared(&SoundManager::TapButton);  // the same, nothing without a manager
//
// Whether anything is heard is the run's listener volume, which the settings drawer sets. One
// instance per home-scene load: the first alive one wins, a later one destroys its own object.
class SoundManager : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using ClipList = std::vector<Clip>;

  // The current home scene's sound manager; null when there is none.
  static SoundManager* SharedManager();
  // Plays one of the clip fields on the shared manager's effect source (nothing without one).
  static void PlayShared(Clip SoundManager::*clip);

  // Builds the home scene's sound manager object: both sources and every clip, set by name (a
  // missing sound file plays as a placeholder tone).
  static engine::GameObject& Build(engine::Transform* parent = nullptr);

  engine::Handle<engine::AudioSource> sfxAuidoSource;         // effects
  engine::Handle<engine::AudioSource> backgroundAudioSource;  // music

  // Variants picked at random by the arena.
  ClipList AttackSFX, SharkBiteSFX, PanicSFX, femalePanicSFX;
  // Music.
  Clip menubgm, bg;
  // Effects.
  Clip LevelUpSFX, DeathSFX, CoinFlyFX, SharkUpgrade, Finrise, TapButton, PlayButton, SpeedUpSound,
      ProductBuyButton, CountdownSFX, VictorySFX, DefeatSFX, rewardProgress, rewardProgressDone,
      iapChestOpen, btnTapAdd, btnVipTap, seasonPassRewardClaimSFX, passBtnSFX, jigsawBtnSFX,
      spinBtnSFX, pgBoardBtnSFX, buyCharacterSFX, tapMarketItemSFX;

  // Two sliders that nothing reads.
  engine::Handle<engine::Slider> volumeSlider, soundEffectVolumeSlider;

  void Awake() override;

  // Puts the home menu music on the background source and plays it.
  void PlayMainMenuAudio();
  // Puts the arena music on the background source and plays it.
  void PlayBackGroundAudio();
  // Silence and restore every sound of the scene (the listener's pause).
  void PauseBackGroundAudio();
  void ResumeBackGroundAudio();
  // Plays the clip once on the effect source; effects may overlap.
  void PlaySFX(const Clip& audioClip);
  // Plays the clip as the effect source's own clip, only when that source is not playing one.
  void PlayBiteSound(const Clip& audioClip);
  void PlayPlayerDeathSFX() { PlaySFX(DeathSFX); }
  void PlayVictorySFX() { PlaySFX(VictorySFX); }
  void PlayDefeatSFX() { PlaySFX(DefeatSFX); }

  // A uniformly random clip of the list; null (with a log line) for an empty list.
  Clip GetRandomAttackSFX() const { return RandomOf(AttackSFX, "AttackSFX"); }
  Clip GetRandomSharkBiteSFX() const { return RandomOf(SharkBiteSFX, "SharkBiteSFX"); }
  Clip GetRandomPanicSFX() const { return RandomOf(PanicSFX, "PanicSFX"); }
  Clip GetRandomFemalePanicSFX() const { return RandomOf(femalePanicSFX, "femalePanicSFX"); }

 private:
  static Clip RandomOf(const ClipList& list, const char* name);
  void PlayMusic(const Clip& clip);
  void LoadClips();
};
