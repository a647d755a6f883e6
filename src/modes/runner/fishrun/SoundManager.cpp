/*
 * Plays the runner's one-shot effects through a single audio source that sits on the manager's own
 * object. Build adds the source, then the manager, then loads the clips; Awake registers the
 * scene's manager and keeps a handle to that source. Callers go through the static Play, which
 * finds the registered manager and hands the chosen clip to PlaySFX.
 */
#include "src/modes/runner/fishrun/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "src/core/ProcessSingleton.h"

namespace Quakestride {

SoundManager* SoundManager::sharedInstance() {
  return core::SceneInstance<SoundManager>::Get();
}

// The argument is a pointer to a member, so the caller names a clip without holding a manager; it
// is resolved only once a manager has been found.
void SoundManager::Play(Clip SoundManager::*clip) {
  if (SoundManager* sound = sharedInstance()) sound->PlaySFX(sound->*clip);
}

engine::GameObject& SoundManager::Build(engine::Transform* parent) {
  engine::GameObject& obj = engine::GameObject::Create("SoundManager", parent);
  // The source goes on before the manager because Awake looks it up on the same object.
  obj.AddComponent<engine::AudioSource>();
  obj.AddComponent<SoundManager>().LoadClips();
  return obj;
}

void SoundManager::Awake() {
  if (!core::SceneInstance<SoundManager>::SetFirst(*this)) {
    // A second manager removes its whole object and leaves the first one registered.
    engine::GameObject::Destroy(gameObject());
    return;
  }
  if (auto* source = gameObject().GetComponent<engine::AudioSource>())
    sfxAuidoSource = source->handle<engine::AudioSource>();
}

void SoundManager::OnDestroy() {
  // A duplicate being destroyed must not clear the slot that the first manager holds.
  if (sharedInstance() == this) core::SceneInstance<SoundManager>::Clear(*this);
}

void SoundManager::PlaySFX(const Clip& clip) {
  // An empty clip or a source that is gone gives silence, not an error.
  if (auto* source = sfxAuidoSource.get(); source && clip) source->PlayOneShot(clip);
}

void SoundManager::LoadClips() {
  const auto load = [](const char* name) { return engine::AudioClip::Load(name); };
  KeyCollect = load("KeyCollect");
  WallHit = load("WallHit");
  HumanScream = load("HumanScream");
  HumanBite = load("HumanBite");
  FruitCollect = load("FruitCollect");
  DiamondCollect = load("DiamondCollect");
  Evolve = load("Evolve");
  Kill = load("Kill");
  PlusGlass = load("PlusGlass");
  MinusGate = load("MinusGate");
  Gungate = load("Gungate");
  GunShot = load("GunShot");
  Attack = load("Attack");
  ButtonSFX = load("ButtonSFX");
  GateOpenSFX = load("GateOpenSFX");
  HitByEnemySFX = load("HitByEnemySFX");
  Jump = load("Jump");
  ObsticleHit = load("ObsticleHit");
  shopBtnSFX = load("shopBtnSFX");
  miniGameBtn = load("miniGameBtn");
}

}  // namespace Quakestride
