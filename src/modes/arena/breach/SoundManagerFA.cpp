/*
 * Keeps one sound manager per scene and lets static calls reach it, doing nothing when none is
 * registered. Build adds the audio sources before the manager because Awake looks them up on the
 * object, and loads the clips before Start needs the music.
 */
#include "src/modes/arena/breach/SoundManagerFA.h"

#include "engine/core/GameObject.h"
#include "src/core/ProcessSingleton.h"

namespace Reefgulp {

SoundManagerFA* SoundManagerFA::Instance() {
  return core::SceneInstance<SoundManagerFA>::Get();
}

void SoundManagerFA::Play(Clip SoundManagerFA::*clip) {
  // The member pointer names a field without an instance, so it is read only after the null check.
  if (auto* sound = Instance()) sound->PlaySFX(sound->*clip);
}

void SoundManagerFA::PlayRandomAttack() {
  if (auto* sound = Instance()) sound->PlaySFX(sound->GetRandomAttackSFX());
}

engine::GameObject& SoundManagerFA::Build(engine::Transform* parent) {
  engine::GameObject& obj = engine::GameObject::Create("SoundManagerFA", parent);
  AddSources(obj);
  obj.AddComponent<SoundManagerFA>().LoadClips();
  return obj;
}

void SoundManagerFA::Awake() {
  // A duplicate leaves before taking any sources.
  if (!core::SceneInstance<SoundManagerFA>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  TakeSources();
}

void SoundManagerFA::Start() {
  PlayBackGroundAudio();
}

void SoundManagerFA::OnDestroy() {
  // A destroyed duplicate isn't the registered instance, so it must not clear the one still in
  // use.
  if (Instance() == this) core::SceneInstance<SoundManagerFA>::Clear(*this);
}

void SoundManagerFA::LoadClips() {
  AttackSFX = LoadList("BreachBite", 3);
  bg = Load("BreachMusic");
  DeathSFX = Load("BreachDeath");
  SharkDeathSFX = Load("BreachSharkDeath");
  PlayButton = Load("BreachPlayButton");
  healthPickUpSFX = Load("BreachHealthPickUp");
  VictorySFX = Load("BreachVictory");
  DefeatSFX = Load("BreachDefeat");
  evolveSFX = Load("BreachEvolve");
  splash = Load("BreachSplash");
  powerClock = Load("BreachPowerClock");
  timeWarning = Load("BreachTimeWarning");
}

}  // namespace Reefgulp
