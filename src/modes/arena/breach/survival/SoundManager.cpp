/*
 * Gives the survival scene its music and effects through one shared instance. Build makes the
 * object and loads the clips, Awake claims the instance, and Start plays the calm tune and waits
 * for gameStart to change to the hunt's music. The static Play functions look the instance up at
 * the call and stay silent without one.
 */
#include "src/modes/arena/breach/survival/SoundManager.h"

#include "engine/core/GameObject.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/breach/survival/GameManager.h"

namespace Maulfin2 {

SoundManager* SoundManager::Instance() {
  return core::SceneInstance<SoundManager>::Get();
}

void SoundManager::PlayShared(Clip SoundManager::*clip) {
  // The clip comes as a pointer to member, so a caller can name it before it is known whether an
  // instance exists to read it from.
  if (auto* sound = Instance()) sound->PlaySFX(sound->*clip);
}

void SoundManager::PlayRandomShared(ClipList SoundManager::*clips) {
  if (auto* sound = Instance()) sound->PlayRandomSFX(sound->*clips);
}

void SoundManager::PlayScreamShared() {
  SoundManager* sound = Instance();
  if (!sound) return;
  // The wait runs on the sound manager, not on the caller, and looks its handle up again
  // afterwards. The handle is passed as a parameter because captures would end with the lambda
  // object.
  sound->StartCoroutine([](engine::Handle<SoundManager> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kScreamDelay);
    if (auto* s = self.get()) s->PlaySFX(s->ScreamSFX);
  }(sound->handle<SoundManager>()));
}

engine::GameObject& SoundManager::Build(engine::Transform* parent) {
  engine::GameObject& obj = engine::GameObject::Create("SoundManager", parent);
  // The sources go on before the component, whose Awake picks them up with TakeSources.
  AddSources(obj);
  obj.AddComponent<SoundManager>().LoadClips();
  return obj;
}

void SoundManager::Awake() {
  if (!core::SceneInstance<SoundManager>::SetFirst(*this)) {
    // A duplicate leaves before it takes any sources.
    engine::GameObject::Destroy(gameObject());
    return;
  }
  TakeSources();
}

void SoundManager::Start() {
  PlayStartBackGroundAudio();
  // The hunt's music comes with the round of this scene.
  if (auto* manager = GameManager::Instance())
    manager->gameStart.push_back([self = handle<SoundManager>()] {
      if (auto* s = self.get()) s->PlayBackGroundAudio();
    });
}

void SoundManager::OnDestroy() {
  // A duplicate being destroyed must not clear the registration of the first one.
  if (Instance() == this) core::SceneInstance<SoundManager>::Clear(*this);
}

void SoundManager::LoadClips() {
  AttackSFX = LoadList("SurvivalBite", 3);
  bg = Load("SurvivalMusic");
  startBG = Load("SurvivalCalmMusic");
  DeathSFX = Load("SurvivalDeath");
  PlayButton = Load("SurvivalPlayButton");
  VictorySFX = Load("SurvivalVictory");
  victoryBreachSFX = Load("SurvivalBreachVictory");
  DefeatSFX = Load("SurvivalDefeat");
  SplashSFX = Load("SurvivalSplash");
  ScreamSFX = Load("SurvivalScream");
  ScreamMaleFXs = LoadList("SurvivalScreamMale", 2);
  ScreamFemaleFXs = LoadList("SurvivalScreamFemale", 2);
  panicScubaSFXs = LoadList("SurvivalPanicScuba", 2);
  panicBirdSFXs = LoadList("SurvivalPanicBird", 2);
  CoinFlyFX = Load("SurvivalCoinFly");
  sharkHitSFX = Load("SurvivalSharkHit");
  criticalHealthSFX = Load("SurvivalCriticalHealth");
  tapBtn = Load("SurvivalTapButton");
}

}  // namespace Maulfin2
