/*
 * Holds the state of one run and takes the scene from loading to start to reload. Start builds the
 * level, looks for the road and wires the finale; StartIt then switches on the heroes' contacts
 * and sets StartGame, which the path follower reads through FollowerState. Reset sets GameOver,
 * which stops that run state at once, and loads the scene again after a delay.
 */
#include "src/modes/runner/hatchswitch/GM.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/PathCreator.h"
#include "engine/scene/SceneManager.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/hatchswitch/CharacterSelection.h"
#include "src/modes/runner/hatchswitch/Collsion.h"
#include "src/modes/runner/hatchswitch/CollsionDetector.h"
#include "src/modes/runner/hatchswitch/EndDetector.h"
#include "src/modes/runner/hatchswitch/LoadPlayer.h"
#include "src/modes/runner/hatchswitch/LookTowards.h"
#include "src/modes/runner/hatchswitch/SwapContext.h"
#include "src/modes/runner/hatchswitch/screens/UI.h"

namespace Beatlaw {

GM* GM::Instance() {
  return core::SceneInstance<GM>::Get();
}

// With no GM in the scene the follower gets an empty run state.
Quakestride::RunState GM::FollowerState() {
  GM* gm = Instance();
  if (!gm) return {};
  return {gm->path.get(), gm->StartGame && !gm->GameOver};
}

// The first GM keeps the place; a second one destroys its own object.
void GM::Awake() {
  if (!core::SceneInstance<GM>::SetFirst(*this)) engine::GameObject::Destroy(gameObject());
}

void GM::OnDestroy() {
  core::SceneInstance<GM>::Clear(*this);
}

void GM::Start() {
  SavedLevelNo = engine::PlayerPrefs::GetInt(kShownLevelKey, 0);
  // The stored number counts from 0 and the shown one from 1, so a stored 0 reads as level 1.
  if (UI* ui = UI::Instance()) ui->ShowLevel(SavedLevelNo + 1);
  if (p) p->setEnabled(true);
  // The level is built before the path and the boss are looked up by name and tag, so that objects
  // it brings can be found.
  LoadLvlPrefab();
  FindPath();
  if (Collsion* rules = Collsion::Instance()) {
    if (engine::GameObject* boss = engine::GameObject::FindWithTag("Boss"))
      rules->Boss1 = boss->handle<engine::GameObject>();
    // The muzzles aim at the spot where the final shot gathers.
    if (engine::GameObject* gather = engine::GameObject::Find("FinalPos"))
      for (const auto& muzzle : {rules->ShootPos, rules->ShootPos1})
        if (muzzle)
          muzzle->gameObject().AddComponent<LookTowards>().Target =
              gather->transform().handle<engine::Transform>();
  }
  LogFirstLaunchEventForThisSession();
}

void GM::Update() {
  // Keeps trying each frame until a path is held, in case Start found none.
  if (!path) FindPath();
}

void GM::FindPath() {
  engine::GameObject* found = engine::GameObject::Find(kPathName);
  if (!found) return;
  auto* creator = found->GetComponent<engine::PathCreator>();
  if (!creator) return;
  Path = found->handle<engine::GameObject>();
  path = creator->handle<engine::PathCreator>();
  // The road is laid along the path once it is known; the follower takes its place on it.
  if (p) p->PlaceNow();
}

void GM::LoadLvlPrefab() {
  auto& levels = Scripts::LevelPrefabManager::Instance();
  levelNo = Scripts::LevelPrefabManager::CurrentIndex();
  const LevelTemplate* level = levels.GetCurrentLevelPrefab(LevelPrefabs);
  if (!level) {
    spdlog::error("[hatchswitch] the scene has no level templates");
    return;
  }
  currentLvlPrefab = level->build(nullptr).handle<engine::GameObject>();
}

void GM::LogFirstLaunchEventForThisSession() {
  SwapContext& context = SwapContext::Current();
  // The flag sits in SwapContext because a reload after a death replaces this object and runs
  // Start again.
  if (context.firstLaunchEventLogged) return;
  context.firstLaunchEventLogged = true;
  if (context.HasServices()) context.services().LogAnalyticsEvent(kLaunchEvent);
}

void GM::StartIt() {
  // A second press of the start button changes nothing.
  if (StartGame) return;
  // Without a selection object the stored pair is used again, or pair 0 if none was stored.
  const int chosen = Cs ? Cs->selectedCharacter : engine::PlayerPrefs::GetInt(kCharacterKey, 0);
  engine::PlayerPrefs::SetInt(kCharacterKey, chosen);
  const int c = engine::PlayerPrefs::GetInt(kCharacterKey, 0);
  if (Lp) Lp->Activate(c);
  if (Cs) Cs->gameObject().SetActive(false);
  StartGame = true;
  if (p) p->setEnabled(true);
  if (UI* ui = UI::Instance()) ui->ShowRunning();
  for (auto& detector : Cd) {
    if (!detector) continue;
    // Both detectors of a hero were built disabled, so contacts before this point have no effect.
    // The search includes inactive children.
    detector->setEnabled(true);
    if (auto* reach = detector->gameObject().GetComponentInChildren<EndDetector>(true))
      reach->setEnabled(true);
  }
}

void GM::Reset() {
  if (GameOver || GameEnd) return;
  // Set before the wait, so another death during that second cannot start a second reload.
  GameOver = true;
  if (UI* ui = UI::Instance()) ui->ShowFade();
  StartCoroutine([]() -> engine::Routine {
    co_await engine::WaitForSeconds(kResetSeconds);
    auto& scenes = engine::Process::Current().scenes();
    scenes.LoadScene(scenes.activeScene().buildIndex());
  }());
}

}  // namespace Beatlaw
