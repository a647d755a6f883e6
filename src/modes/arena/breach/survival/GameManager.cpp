/*
 * Runs a survival round from the tap that wakes the scene to the panel or reload that closes it.
 * TapToPlay enables the objects, StartGame marks the round as running, and it finishes through
 * either EndGame or GameOver. EndGame records the result and opens the loss panel after a delay,
 * while GameOver just reloads the scene. Both set isGameOver, which turns running() off.
 */
#include "src/modes/arena/breach/survival/GameManager.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/breach/BreachContext.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/survival/PlayerController.h"
#include "src/modes/arena/breach/survival/QF_PanelLevelFailed.h"

namespace Maulfin2 {

using engine::PlayerPrefs;

GameManager* GameManager::Instance() {
  return core::SceneInstance<GameManager>::Get();
}

void GameManager::Awake() {
  // The first instance keeps the role; a later one removes its own game object.
  if (!core::SceneInstance<GameManager>::SetFirst(*this)) engine::GameObject::Destroy(gameObject());
}

void GameManager::OnDestroy() {
  core::SceneInstance<GameManager>::Clear(*this);
}

void GameManager::TapToPlay() {
  if (auto* p = player.get()) {
    p->setEnabled(true);
    if (auto* hint = p->tutorial.get()) hint->SetActive(true);
  }
  for (auto* obj : {spawner.get(), smallFish.get(), panelGame.get()})
    if (obj) obj->SetActive(true);
  if (auto* tap = tapToPlay.get()) tap->SetActive(false);
  Reefgulp::BreachContext::Current().services().RemoveMiniCrossPromo();
}

void GameManager::StartGame() {
  // Iterating over a copy lets a listener add or remove entries in gameStart without upsetting the
  // loop.
  const auto listeners = gameStart;
  for (const auto& fn : listeners)
    if (fn) fn();
  // Set after the listeners, so running() is still false while they are called.
  isGameStarted = true;
  // A missing count reads as 1, so the first round reports BattleStart_1. Rounds 1 to 15 are
  // reported, and from 16 on nothing is sent.
  const int n = PlayerPrefs::GetInt(Reefgulp::GameManagerFA::kTotalGameCount, 1);
  if (n <= kReportedGames)
    Reefgulp::BreachContext::Current().services().SendUserActivity("BattleStart_" +
                                                                   std::to_string(n));
}

void GameManager::EndGame(ResultType resultType) {
  // Also stops a round already closed by GameOver from being counted or opening the loss panel.
  if (isGameOver) return;
  PlayerPrefs::SetInt(Constants::totalVictory, PlayerPrefs::GetInt(Constants::totalVictory, 0) + 1);
  Reefgulp::GameManagerFA::AddGamePlayCounter();
  const auto listeners = gameEnd;
  for (const auto& fn : listeners)
    if (fn) fn(resultType);
  // The gameEnd listeners above are called while isGameOver is still false.
  isGameOver = true;
  // Read before UpdateTotalGameCount runs, so the report uses the count as it stood during the
  // round. The consent prompt below reads the key again after that call.
  const int n = PlayerPrefs::GetInt(Reefgulp::GameManagerFA::kTotalGameCount, 1);
  auto& context = Reefgulp::BreachContext::Current();
  if (n <= kReportedGames)
    context.services().SendUserActivity(
        (resultType == ResultType::TimeOver ? "BattleWin_" : "Battleloose_") + std::to_string(n));
  Reefgulp::GameManagerFA::UpdateTotalBreachGameCount();
  Reefgulp::GameManagerFA::UpdateTotalGameCount();
  context.breachServices().AskTrackingConsentAtLevel(
      PlayerPrefs::GetInt(Reefgulp::GameManagerFA::kTotalGameCount, 1));
  context.breachServices().RateGameIfEligible();
  spdlog::info("[breach] survival round over");
  // The round's end shows its loss panel, whose close goes home.
  StartCoroutine(ShowEndPanel());
}

engine::Routine GameManager::ShowEndPanel() {
  co_await engine::WaitForSeconds(kEndPanelDelay);
  // endCanvas is resolved after the delay, not when the round ends.
  QF_PanelLevelFailed::Build(endCanvas.get());
}

void GameManager::GameOver() {
  isGameOver = true;
  // The coroutine holds a handle instead of this, and reloads only if the manager still exists
  // after the wait.
  StartCoroutine([](engine::Handle<GameManager> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kReloadDelay);
    if (auto* m = self.get()) m->ReloadScene();
  }(handle<GameManager>()));
}

void GameManager::ReloadScene() {
  auto& scenes = engine::Process::Current().scenes();
  // Loading the active scene by its own name starts it afresh.
  scenes.LoadScene(scenes.activeScene().name());
}

void GameManager::GoTOHome() {
  Reefgulp::BreachContext::Current().services().GoHome();
}

}  // namespace Maulfin2
