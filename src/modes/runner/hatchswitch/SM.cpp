/*
 * Keeps one registered sound manager and routes clip requests to its audio source. The first
 * instance to wake registers itself, and a later one destroys its own object. A missing manager,
 * source or clip makes a request silent.
 */
#include "src/modes/runner/hatchswitch/SM.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "src/core/ProcessSingleton.h"

namespace Beatlaw {

SM* SM::SharedManager() {
  return core::SceneInstance<SM>::Get();
}

void SM::Play(Clip SM::*clip) {
  if (SM* sound = SharedManager()) sound->PlaySFX(sound->*clip);
}

engine::GameObject& SM::Build(engine::Transform* parent) {
  engine::GameObject& obj = engine::GameObject::Create("SM", parent);
  // The source goes on before the manager, whose Awake looks it up on the same object.
  obj.AddComponent<engine::AudioSource>();
  obj.AddComponent<SM>().LoadClips();
  return obj;
}

void SM::Awake() {
  if (!core::SceneInstance<SM>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  if (auto* source = gameObject().GetComponent<engine::AudioSource>())
    sfxAuidoSource = source->handle<engine::AudioSource>();
}

void SM::OnDestroy() {
  // A duplicate is destroyed too, and must not unregister the first manager.
  if (SharedManager() == this) core::SceneInstance<SM>::Clear(*this);
}

void SM::PlaySFX(const Clip& clip) {
  if (auto* source = sfxAuidoSource.get(); source && clip) source->PlayOneShot(clip);
}

void SM::StopSFX() {
  if (auto* source = sfxAuidoSource.get()) source->Stop();
}

void SM::PlaySFXDelayed(const Clip& clip) {
  // The coroutine holds its own copy of the shared pointer, so the clip lives through the
  // one-second wait.
  StartCoroutine([](engine::Handle<SM> self, Clip c) -> engine::Routine {
    co_await engine::WaitForSeconds(1);
    if (self) self->PlaySFX(c);
  }(handle<SM>(), clip));
}

void SM::LoadClips() {
  const auto load = [](const char* name) { return engine::AudioClip::Load(name); };
  Colleactable1 = load("Colleactable1");
  Colleactable2 = load("Colleactable2");
  TankHit = load("TankHit");
  End = load("End");
  DragonFire = load("DragonFire");
  Evolve = load("Evolve");
  Gem = load("Gem");
  Punch = load("Punch");
  LavaDead = load("LavaDead");
  SpikeDead = load("SpikeDead");
}

}  // namespace Beatlaw
