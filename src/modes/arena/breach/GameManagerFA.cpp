/*
 * Runs a round from its start to its end and keeps the game counts in PlayerPrefs. StartGame()
 * opens the round; GameOver() closes it with a delayed end screen, while EndGame() closes it
 * through the gameEnd listeners. Reports take their number from the stored total before the ending
 * raises it, so a round's start and end carry the same one. BreachContext must have its services
 * before a round starts, as reading them earlier is a logic_error.
 */
#include "src/modes/arena/breach/GameManagerFA.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/breach/BreachContext.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/modes/arena/breach/TimeCounter.h"
#include "src/modes/arena/breach/screens/GameUI.h"

namespace Reefgulp {

using engine::PlayerPrefs;

GameManagerFA* GameManagerFA::Instance() {
  return core::SceneInstance<GameManagerFA>::Get();
}

void GameManagerFA::Awake() {
  // A second manager in the scene destroys itself and returns here, so it never sets the clock.
  if (!core::SceneInstance<GameManagerFA>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  if (gameDuration <= 0) {
    // A round without a length would end as a win on its first step.
    spdlog::warn("[breach] round length {} s is not usable; the round lasts {} s", gameDuration,
                 kDefaultGameDuration);
    gameDuration = kDefaultGameDuration;
  }
  if (auto* clock = timeCounter.get()) clock->totalTime = gameDuration;
}

void GameManagerFA::OnDestroy() {
  core::SceneInstance<GameManagerFA>::Clear(*this);
}

void GameManagerFA::StartGame() {
  // Looping over a copy lets a listener add to or clear gameStart without breaking the loop. On a
  // first start running() is still false inside the listeners, as the flag is set after them.
  const auto listeners = gameStart;
  for (const auto& fn : listeners)
    if (fn) fn();
  isGameStarted = true;
  Tovrik::ModeServices& services = BreachContext::Current().services();
  const int n = PlayerPrefs::GetInt(kTotalGameCount, 1);
  if (n <= kReportedGames) services.SendUserActivity("BattleStart_" + std::to_string(n));
  if (GetBreachCompleteCount() == 0 && services.SendProgressionOnce("first_breach_start"))
    spdlog::info("EVENT: first_breach_start");
}

void GameManagerFA::GameOver(ResultType result) {
  if (isGameOver) return;
  isGameStarted = false;
  isGameOver = true;
  resultType = result;
  if (auto* clock = timeCounter.get()) {
    clock->StopCounting();
    clock->setEnabled(false);
    clock->gameObject().SetActive(false);
  }
  // The handle is a parameter, not a capture: parameters live in the coroutine's frame, while the
  // lambda itself is gone once this statement ends. It is checked after the wait because the
  // manager may have been destroyed meanwhile.
  StartCoroutine([](engine::Handle<GameManagerFA> self) -> engine::Routine {
    co_await engine::WaitForSeconds(kGameOverUIDelay);
    if (auto* m = self.get()) m->ShowGameOverUI();
  }(handle<GameManagerFA>()));
  if (auto* indicator = IndicatorUI.get()) indicator->SetActive(false);
  // Has to come before the total is raised: with 3 stored, a win is reported as BattleWin_3 and
  // the total then becomes 4.
  ReportEnd(result);
  UpdateTotalGameCount();
  // The Breach battle number the reports carry counts every round.
  UpdateTotalBreachGameCount();
  if (result == ResultType::Win) CountWin();
  BreachServices& extras = BreachContext::Current().breachServices();
  // Reads the total already raised, so the end of the very first round asks with 2.
  extras.AskTrackingConsentAtLevel(PlayerPrefs::GetInt(kTotalGameCount, 1));
  extras.RateGameIfEligible();
  spdlog::info("[breach] round over: {}", result == ResultType::Win ? "win" : "loss");
}

void GameManagerFA::ReportEnd(ResultType result) {
  const int n = PlayerPrefs::GetInt(kTotalGameCount, 1);
  if (n > kReportedGames) return;
  BreachContext::Current().services().SendUserActivity(
      (result == ResultType::Win ? "BattleWin_" : "Battleloose_") + std::to_string(n));
}

void GameManagerFA::CountWin() {
  const int m = GetBreachCompleteCount() + 1;
  // The tenth win still sends Breach_Complete_10; from the eleventh on, wins are only counted.
  if (m <= kReportedWins)
    BreachContext::Current().services().SendProgressionOnce("Breach_Complete_" + std::to_string(m));
  SetBreachCompleteCount(m);
}

void GameManagerFA::ShowGameOverUI() {
  if (auto* p = player.get()) p->HideProgressStrip();
  if (auto* ui = PanelGame.get()) ui->FinriseGameOver(resultType);
}

void GameManagerFA::GoToHome() {
  engine::Process::Current().scenes().LoadScene(0);
}

void GameManagerFA::EndGame(ResultType result) {
  const auto listeners = gameEnd;
  for (const auto& fn : listeners)
    if (fn) fn(result);
  // Set after the listeners have run; from here on running() is false and a later GameOver()
  // returns at once.
  isGameOver = true;
  ReportEnd(result);
  UpdateTotalBreachGameCount();
  UpdateTotalGameCount();
}

void GameManagerFA::UpdateTotalBreachGameCount() {
  PlayerPrefs::SetInt(kTotalGameCountBreach, getBreachTotalGameCount() + 1);
}

int GameManagerFA::getBreachTotalGameCount() {
  // With nothing stored the count begins at 10991000, so the first finished round stores 10991001.
  return PlayerPrefs::GetInt(kTotalGameCountBreach, BreachLevelStartNo);
}

void GameManagerFA::UpdateTotalGameCount() {
  PlayerPrefs::SetInt(kTotalGameCount, PlayerPrefs::GetInt(kTotalGameCount, 1) + 1);
}

int GameManagerFA::GetBreachCompleteCount() {
  return PlayerPrefs::GetInt(kCompleteGameCountBreach, 0);
}

void GameManagerFA::SetBreachCompleteCount(int updatedCount) {
  PlayerPrefs::SetInt(kCompleteGameCountBreach, updatedCount);
}

void GameManagerFA::AddGamePlayCounter() {
  PlayerPrefs::SetInt(kGamePlayCounter, PlayerPrefs::GetInt(kGamePlayCounter, 0) + 1);
}

}  // namespace Reefgulp
