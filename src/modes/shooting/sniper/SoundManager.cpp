/*
 * Plays the scene's music and effects through two separate audio sources, so the looping track and
 * the one-shot sounds do not share a source. Build creates the sources and loads the clips; Awake
 * settles which instance is the scene's, and Start begins the music. Callers reach the instance
 * through SharedManager, and effects chosen by name, by weapon id or at random all end in the
 * PlaySFX overload that takes a clip.
 */
#include "src/modes/shooting/sniper/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/sniper/SniperContext.h"

namespace Longsight {

namespace {
// Numbering starts at 1: "enemyShot" with a count of 3 loads enemyShot1, enemyShot2 and
// enemyShot3.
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

engine::GameObject& SoundManager::Build(engine::Transform* parent) {
  engine::GameObject& root = engine::GameObject::Create("SniperSoundManager", parent);
  engine::GameObject& music = engine::GameObject::Create("Music", &root.transform());
  engine::GameObject& effects = engine::GameObject::Create("Effects", &root.transform());
  auto& manager = root.AddComponent<SoundManager>();
  manager.backgroundAudioSource =
      music.AddComponent<engine::AudioSource>().handle<engine::AudioSource>();
  manager.sfxAuidoSource =
      effects.AddComponent<engine::AudioSource>().handle<engine::AudioSource>();
  // The clips have to be loaded before Start runs, because PlayBackGroundAudio gives up silently
  // when the music clip is null.
  manager.LoadClips();
  return root;
}

// Clip fields load an asset of their own name, except the music, which comes from "sniperMusic". A
// new effect needs a line here and another in the table of PlaySFX to be playable by name.
void SoundManager::LoadClips() {
  const auto load = [](const char* name) { return engine::AudioClip::Load(name); };
  backgroudMusic = load("sniperMusic");
  ScopeOn = load("ScopeOn");
  ScopeOff = load("ScopeOff");
  tapToStart = load("tapToStart");
  missionComplete = load("missionComplete");
  missionFailed = load("missionFailed");
  warningAlert = load("warningAlert");
  headShot = load("headShot");
  btnTap = load("btnTap");
  coinFly = load("coinFly");
  missShot = load("missShot");
  oppnentBullethit = load("oppnentBullethit");
  victoryGunfireSFX = load("victoryGunfireSFX");
  zoomBar = load("zoomBar");
  for (const char* id : {"101", "102", "103", "104", "105"}) bulletSounds.push_back(load(id));
  enemyShots = Variants("enemyShot", 3);
  killSFX = Variants("killSFX", 3);
}

void SoundManager::Awake() {
  // A later instance removes its whole object, so the audio sources Build put beneath it go too
  // and no second track keeps playing.
  if (!core::SceneInstance<SoundManager>::SetFirst(*this))
    engine::GameObject::Destroy(gameObject());
}

void SoundManager::Start() {
  PlayBackGroundAudio();
}

void SoundManager::OnDestroy() {
  core::SceneInstance<SoundManager>::Clear(*this);
}

void SoundManager::PlaySFX(const Clip& audioClip) {
  // A source that is gone or a clip that is null means silence, not an error, so callers need not
  // check either one.
  if (auto* source = sfxAuidoSource.get(); source && audioClip) source->PlayOneShot(audioClip);
}

void SoundManager::PlaySFX(const std::string& clipName) {
  // The table holds pointers to the fields, so it sees the clips as they are at the time of the
  // call. The music and the clip lists are not in it and cannot be played by name.
  const std::pair<const char*, const Clip*> named[] = {{"ScopeOn", &ScopeOn},
                                                       {"ScopeOff", &ScopeOff},
                                                       {"tapToStart", &tapToStart},
                                                       {"missionComplete", &missionComplete},
                                                       {"missionFailed", &missionFailed},
                                                       {"warningAlert", &warningAlert},
                                                       {"headShot", &headShot},
                                                       {"btnTap", &btnTap},
                                                       {"coinFly", &coinFly},
                                                       {"missShot", &missShot},
                                                       {"oppnentBullethit", &oppnentBullethit},
                                                       {"victoryGunfireSFX", &victoryGunfireSFX},
                                                       {"zoomBar", &zoomBar}};
  for (const auto& [name, clip] : named)
    if (clipName == name) {
      // Passing the clip itself selects the other overload, so this is not a recursive call.
      PlaySFX(*clip);
      return;
    }
}

void SoundManager::PlayRandom(const ClipList& clips) {
  if (clips.empty()) return;
  // An empty list has returned above, so the range is never empty. Three clips give Range(0, 3),
  // and the pick has to stay within 0 to 2 to index the list.
  const int pick = SniperContext::Current().random().Range(0, static_cast<int>(clips.size()));
  PlaySFX(clips[static_cast<std::size_t>(pick)]);
}

void SoundManager::PlayRandomEnemyShot() {
  PlayRandom(enemyShots);
}

void SoundManager::PlayRandomKill() {
  PlayRandom(killSFX);
}

void SoundManager::PlayBulletSound(const std::string& soundId) {
  // The search goes by the clip's own name, not its place in the list, so the load order is free.
  // Null clips are skipped before their name is read.
  for (const Clip& clip : bulletSounds)
    if (clip && clip->name() == soundId) {
      PlaySFX(clip);
      return;
    }
}

void SoundManager::PlayBackGroundAudio() {
  auto* source = backgroundAudioSource.get();
  if (!source || !backgroudMusic) return;
  source->setClip(backgroudMusic);
  source->loop = true;
  source->Play();
}

}  // namespace Longsight
