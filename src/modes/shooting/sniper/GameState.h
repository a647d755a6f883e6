#pragma once

#include "src/modes/shooting/sniper/Level.h"
#include "src/modes/shooting/sniper/SniperResult.h"

namespace Longsight {

// What a kill did to the mission.
struct KillOutcome {
  bool counted = false;  // a creature of the hunted species
  bool won = false;      // this kill reached the quota and ended the mission as a win
};

// The flags and counters of a Sniper attempt: briefing, playing, then won or lost. The attempt ends
// once: a win and a loss cannot both be recorded.
class GameState {
 public:
  // The scene wakes: no attempt is running.
  void Wake();
  // Play: a new attempt of `level` starts.
  void Play(const Level& level);
  // A continue or restart from a panel: back to the briefing.
  void BackToBriefing();

  void SetTotalBullet(const Level& level) { totalbullet_ = level.animalToHunt + 1; }
  void ResetKillCout() { killCount_ = 0; }
  int GetCurrentKillCount() const { return killCount_; }

  // A creature of `productId` died; a kill of the hunted species that reaches the quota while the
  // attempt still runs wins it.
  KillOutcome RecordKill(int productId, const Level& level);
  // The player's health reached 0: true when this ended the attempt.
  bool Fail();
  void StartVictoryCinematics() { playVictoryCinematics_ = true; }

  // The record of the ended attempt of `level`.
  SniperResult Result(const Level& level) const;

  bool isGameOver() const { return isGameOver_; }
  bool isLevelFailed() const { return isLevelFailed_; }
  bool isGameStarted() const { return isGameStarted_; }
  bool playVictoryCinematics() const { return playVictoryCinematics_; }
  int killCount() const { return killCount_; }
  int totalbullet() const { return totalbullet_; }

 private:
  bool isGameOver_ = false;
  bool isLevelFailed_ = false;
  bool isGameStarted_ = false;
  bool playVictoryCinematics_ = false;
  int killCount_ = 0;
  int totalbullet_ = 0;
};

}  // namespace Longsight
