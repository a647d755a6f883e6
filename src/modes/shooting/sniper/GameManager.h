#pragma once

#include "engine/core/Behaviour.h"
#include "src/modes/shooting/sniper/GameState.h"
#include "src/modes/shooting/sniper/SniperReports.h"

namespace Longsight {

// The Sniper scene's game state: whether an attempt runs, was won or lost, its kills and bullets
// (GameState), and the mode's reports and progress counters. The static operations need no scene:
// they keep the preference counters and report through the run's mode services under "Snipe".
class GameManager : public engine::Behaviour {
 public:
  static constexpr const char* TotalGameCount = "TotalGameCount";
  static constexpr const char* TotalGameCountSnipe = "TotalGameCountSnipe";

  static GameManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  GameState& state() { return state_; }
  const GameState& state() const { return state_; }
  bool isGameOver() const { return state_.isGameOver(); }
  bool isLevelFailed() const { return state_.isLevelFailed(); }
  bool isGameStarted() const { return state_.isGameStarted(); }
  bool playVictoryCinematics() const { return state_.playVictoryCinematics(); }
  int killCount() const { return state_.killCount(); }
  int totalbullet() const { return state_.totalbullet(); }

  // totalbullet = animalToHunt + 1 of the current level.
  void SetTotalBullet();
  void ResetKillCout() { state_.ResetKillCout(); }
  int GetCurrentKillCount() const { return state_.GetCurrentKillCount(); }

  // "LSLevel" one higher (the looping developer mode keeps its own).
  static void LevelUp();
  static void sendGameStartData();
  // `win` 1 for a win, 0 for a loss; the reports carry the counters from before this game.
  static void sendGameEndData(int win, bool updatetotalSnipeGameCount);
  static int getSnipeTotalGameCount();
  static void UpdateTotalSnipeGameCount();
  static void UpdateTotalGameCount();

 private:
  static PlayCounters ReadCounters();
  static void Send(const GameReport& report);

  GameState state_;
};

}  // namespace Longsight
