/*
 * Plays sound effects through one audio source, which Awake finds on the manager's own object.
 * Build assembles that object and loads the clips, and the first manager to wake becomes the
 * scene's shared one. Static callers go through Play, which looks up the shared manager on each
 * call and does nothing without one.
 */
#include "src/modes/runner/crestshift/QXSoundManager.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "src/core/ProcessSingleton.h"

namespace Quakestride {

QXSoundManager* QXSoundManager::SharedManager() {
  return core::SceneInstance<QXSoundManager>::Get();
}

// Taking a pointer to the clip field, not the clip, lets callers name a sound without having a
// manager at hand.
void QXSoundManager::Play(Clip QXSoundManager::*clip) {
  if (QXSoundManager* sound = SharedManager()) sound->PlaySFX(sound->*clip);
}

engine::GameObject& QXSoundManager::Build(engine::Transform* parent) {
  engine::GameObject& obj = engine::GameObject::Create("QXSoundManager", parent);
  // The source is added before the manager because the manager's Awake looks for it.
  obj.AddComponent<engine::AudioSource>();
  auto& sound = obj.AddComponent<QXSoundManager>();
  std::pair<Clip QXSoundManager::*, const char*> clips[] = {
      {&QXSoundManager::Tap, "Tap"},
      {&QXSoundManager::Booost, "Booost"},
      {&QXSoundManager::EOL, "EOL"},
      {&QXSoundManager::Death, "Death"},
      {&QXSoundManager::Stone, "Stone"},
      {&QXSoundManager::FruitCollect, "FruitCollect"},
      {&QXSoundManager::DiamondCollect, "DiamondCollect"},
      {&QXSoundManager::Evolve, "Evolve"},
      {&QXSoundManager::Kill, "Kill"},
      {&QXSoundManager::WallHit, "WallHit"},
      {&QXSoundManager::EnemyHitPlayer, "EnemyHitPlayer"},
      {&QXSoundManager::SuperLaser, "SuperLaser"},
      {&QXSoundManager::BatBlade, "BatBlade"},
      {&QXSoundManager::SizeUp, "SizeUp"},
      {&QXSoundManager::Webshoot, "Webshoot"},
      {&QXSoundManager::PlusGlass, "PlusGlass"},
      {&QXSoundManager::MinusGate, "MinusGate"},
      {&QXSoundManager::Gungate, "Gungate"},
      {&QXSoundManager::GunShot, "GunShot"},
      {&QXSoundManager::Attack, "Attack"},
      {&QXSoundManager::ButtonSFX, "ButtonSFX"},
      {&QXSoundManager::GateOpenSFX, "GateOpenSFX"},
      {&QXSoundManager::HitByEnemySFX, "HitByEnemySFX"},
      {&QXSoundManager::ClimbSound, "ClimbSound"},
      {&QXSoundManager::FinalPortal, "FinalPortal"},
  };
  for (auto& [field, name] : clips) sound.*field = engine::AudioClip::Load(name);
  return obj;
}

void QXSoundManager::Awake() {
  // A second manager destroys its object and returns before taking a source, so its PlaySFX stays
  // silent.
  if (!core::SceneInstance<QXSoundManager>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  if (auto* source = gameObject().GetComponent<engine::AudioSource>())
    sfxAuidoSource = source->handle<engine::AudioSource>();
}

void QXSoundManager::OnDestroy() {
  // A rejected duplicate is destroyed too, and must not clear the entry of the manager in use.
  if (SharedManager() == this) core::SceneInstance<QXSoundManager>::Clear(*this);
}

void QXSoundManager::PlaySFX(const Clip& clip) {
  if (auto* source = sfxAuidoSource.get(); source && clip) source->PlayOneShot(clip);
}

void QXSoundManager::StopSFX() {
  if (auto* source = sfxAuidoSource.get()) source->Stop();
}

void QXSoundManager::PlaySFXDelayed(const Clip& clip) {
  // The handle and clip are parameters, not captures: a coroutine keeps its parameters in its
  // frame, while captures would die with the temporary lambda. The handle is tested after the wait
  // because the manager may be gone by then.
  StartCoroutine([](engine::Handle<QXSoundManager> self, Clip c) -> engine::Routine {
    co_await engine::WaitForSeconds(1);
    if (self) self->PlaySFX(c);
  }(handle<QXSoundManager>(), clip));
}

}  // namespace Quakestride
