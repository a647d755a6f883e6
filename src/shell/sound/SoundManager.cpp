/*
 * Builds an object with two audio sources and a set of clips, then turns play requests into calls
 * on those sources. Build wires the source handles and loads the clips before it returns the
 * object. Each later play request looks up its source through the handle and is dropped when the
 * source or the clip is null. Music goes to the looping source, while effects share the other one,
 * either layered as one-shots or played as that source's own clip.
 */
#include "src/shell/sound/SoundManager.h"

#include <spdlog/spdlog.h>

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/core/ProcessSingleton.h"

namespace {
// Numbering starts at 1 without padding, so ("AttackSFX", 3) loads AttackSFX1, AttackSFX2 and
// AttackSFX3.
SoundManager::ClipList Variants(const std::string& name, int count) {
  SoundManager::ClipList list;
  for (int i = 1; i <= count; ++i)
    list.push_back(engine::AudioClip::Load(name + std::to_string(i)));
  return list;
}
}  // namespace

SoundManager* SoundManager::SharedManager() {
  return core::SceneInstance<SoundManager>::Get();
}

// The member pointer is applied only once a manager has been found, so a caller can name a clip
// without holding an instance.
void SoundManager::PlayShared(Clip SoundManager::*clip) {
  if (SoundManager* manager = SharedManager()) manager->PlaySFX(manager->*clip);
}

engine::GameObject& SoundManager::Build(engine::Transform* parent) {
  engine::GameObject& root = engine::GameObject::Create("SoundManager", parent);
  engine::GameObject& music = engine::GameObject::Create("BackgroundAudio", &root.transform());
  engine::GameObject& effects = engine::GameObject::Create("SfxAudio", &root.transform());
  auto& musicSource = music.AddComponent<engine::AudioSource>();
  // Looping is set here because PlayMusic swaps clips without touching it, so both music tracks
  // repeat.
  musicSource.loop = true;
  auto& effectSource = effects.AddComponent<engine::AudioSource>();
  auto& manager = root.AddComponent<SoundManager>();
  manager.backgroundAudioSource = musicSource.handle<engine::AudioSource>();
  manager.sfxAuidoSource = effectSource.handle<engine::AudioSource>();
  manager.LoadClips();
  return root;
}

void SoundManager::LoadClips() {
  const auto load = [](const char* name) { return engine::AudioClip::Load(name); };
  AttackSFX = Variants("AttackSFX", 3);
  SharkBiteSFX = Variants("SharkBiteSFX", 2);
  PanicSFX = Variants("PanicSFX", 2);
  femalePanicSFX = Variants("femalePanicSFX", 2);
  menubgm = load("menubgm");
  bg = load("bg");
  LevelUpSFX = load("LevelUpSFX");
  DeathSFX = load("DeathSFX");
  CoinFlyFX = load("CoinFlyFX");
  SharkUpgrade = load("SharkUpgrade");
  Finrise = load("Finrise");
  TapButton = load("TapButton");
  PlayButton = load("PlayButton");
  SpeedUpSound = load("SpeedUpSound");
  ProductBuyButton = load("ProductBuyButton");
  CountdownSFX = load("CountdownSFX");
  VictorySFX = load("VictorySFX");
  DefeatSFX = load("DefeatSFX");
  rewardProgress = load("rewardProgress");
  rewardProgressDone = load("rewardProgressDone");
  iapChestOpen = load("iapChestOpen");
  btnTapAdd = load("btnTapAdd");
  btnVipTap = load("btnVipTap");
  seasonPassRewardClaimSFX = load("seasonPassRewardClaimSFX");
  passBtnSFX = load("passBtnSFX");
  jigsawBtnSFX = load("jigsawBtnSFX");
  spinBtnSFX = load("spinBtnSFX");
  pgBoardBtnSFX = load("pgBoardBtnSFX");
  buyCharacterSFX = load("buyCharacterSFX");
  tapMarketItemSFX = load("tapMarketItemSFX");
}

void SoundManager::Awake() {
  // A false result means another instance already holds the scene's slot. The whole object goes,
  // and with it the child sources that Build put under it.
  if (!core::SceneInstance<SoundManager>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
}

void SoundManager::PlayMusic(const Clip& clip) {
  engine::AudioSource* source = backgroundAudioSource.get();
  // The check comes before setClip, so a null clip leaves the current music running.
  if (!source || !clip) return;
  source->setClip(clip);
  source->Play();
}

void SoundManager::PlayMainMenuAudio() {
  PlayMusic(menubgm);
}

void SoundManager::PlayBackGroundAudio() {
  PlayMusic(bg);
}

void SoundManager::PauseBackGroundAudio() {
  // The pause acts on the listener and not on a source, so it needs no valid handle and covers
  // effects as well as music.
  engine::AudioListener::setPause(true);
}

void SoundManager::ResumeBackGroundAudio() {
  engine::AudioListener::setPause(false);
}

void SoundManager::PlaySFX(const Clip& audioClip) {
  if (engine::AudioSource* source = sfxAuidoSource.get(); source && audioClip)
    source->PlayOneShot(audioClip);
}

void SoundManager::PlayBiteSound(const Clip& audioClip) {
  engine::AudioSource* source = sfxAuidoSource.get();
  // A bite that arrives while the source is busy is dropped, not queued, so rapid bites do not
  // restart the sound.
  if (!source || !audioClip || source->isPlaying()) return;
  source->setClip(audioClip);
  source->Play();
}

SoundManager::Clip SoundManager::RandomOf(const ClipList& list, const char* name) {
  // The null returned here can go straight to PlaySFX or PlayBiteSound, which ignore it.
  if (list.empty()) {
    spdlog::warn("[SoundManager] the clip list {} is empty", name);
    return nullptr;
  }
  // The upper bound is exclusive: three clips give Range(0, 3), hence index 0, 1 or 2.
  const int index = engine::Process::Current().random().Range(0, static_cast<int>(list.size()));
  return list[static_cast<std::size_t>(index)];
}
