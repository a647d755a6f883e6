/*
 * Connects the attempt's state to the scene, the stored preferences and the mode's reports. The
 * attempt itself lives in state_, while level progress and game counts live in the preferences, so
 * the static methods work without an instance. At the end of a game the report is built and sent
 * from the old counters before these are raised.
 */
#include "src/modes/shooting/sniper/GameManager.h"

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/sniper/Constants.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"

namespace Longsight {

GameManager* GameManager::Instance() {
  return core::SceneInstance<GameManager>::Get();
}

void GameManager::Awake() {
  // Registers this object for Instance; OnDestroy takes it out again.
  core::SceneInstance<GameManager>::SetFirst(*this);
  state_.Wake();
}

void GameManager::OnDestroy() {
  core::SceneInstance<GameManager>::Clear(*this);
}

void GameManager::SetTotalBullet() {
  state_.SetTotalBullet(LevelManager::CurrentLevelInfo());
}

void GameManager::LevelUp() {
  const DeveloperMode mode = AppDelegate::GetCurrentDeveloperMode();
  const int stored = engine::PlayerPrefs::GetInt(Constants::LSLevel, 0);
  // The rule for the next level lives in SniperReports, and the preference is written only when
  // the number changes.
  const int next = SniperReports::LevelAfterLevelUp(stored, mode);
  if (next != stored) engine::PlayerPrefs::SetInt(Constants::LSLevel, next);
}

PlayCounters GameManager::ReadCounters() {
  // The defaults must match those in the two update methods below, or the first report would
  // disagree with the counters stored after it.
  return {engine::PlayerPrefs::GetInt(TotalGameCount, 1), getSnipeTotalGameCount()};
}

void GameManager::Send(const GameReport& report) {
  Tovrik::ModeServices& services = SniperContext::Current().services();
  services.SendBattleStatus(report.status.attempt, report.status.win, report.status.loose,
                            SniperReports::kGameName, report.status.gameType);
  // The activity is optional, while the battle status goes out with every report.
  if (report.activity) services.SendUserActivity(*report.activity);
}

void GameManager::sendGameStartData() {
  Send(SniperReports::GameStart(ReadCounters()));
}

void GameManager::sendGameEndData(int win, bool updatetotalSnipeGameCount) {
  // Read once and kept, because the comparison below needs the values from before the report.
  const PlayCounters before = ReadCounters();
  const GameReport report = SniperReports::GameEnd(win, updatetotalSnipeGameCount, before);
  Send(report);
  // The report decides whether this game counts for the Sniper: a changed number in its after
  // counters raises the stored one by 1. The total below goes up for both wins and losses.
  if (report.after.totalGameCountSnipe != before.totalGameCountSnipe) UpdateTotalSnipeGameCount();
  UpdateTotalGameCount();
}

int GameManager::getSnipeTotalGameCount() {
  return engine::PlayerPrefs::GetInt(TotalGameCountSnipe, Constants::LevelStartNo);
}

void GameManager::UpdateTotalSnipeGameCount() {
  // With nothing stored yet, the first call writes LevelStartNo + 1, which is 109400.
  engine::PlayerPrefs::SetInt(TotalGameCountSnipe, getSnipeTotalGameCount() + 1);
}

void GameManager::UpdateTotalGameCount() {
  engine::PlayerPrefs::SetInt(TotalGameCount, engine::PlayerPrefs::GetInt(TotalGameCount, 1) + 1);
}

}  // namespace Longsight
