/*
 * Holds the rules of an attempt as plain flags and counters. Play resets them, RecordKill and Fail
 * compete to set isGameOver_, and whichever comes first fixes the outcome that Result reports.
 */
#include "src/modes/shooting/sniper/GameState.h"

namespace Longsight {

// Clears only the three flags; the kill and bullet counts wait for Play.
void GameState::Wake() {
  isGameOver_ = false;
  isLevelFailed_ = false;
  isGameStarted_ = false;
}

void GameState::Play(const Level& level) {
  isGameOver_ = false;
  isLevelFailed_ = false;
  playVictoryCinematics_ = false;
  SetTotalBullet(level);
  ResetKillCout();
  isGameStarted_ = true;
}

void GameState::BackToBriefing() {
  isGameOver_ = false;
  isGameStarted_ = false;
}

KillOutcome GameState::RecordKill(int productId, const Level& level) {
  KillOutcome outcome;
  if (productId != level.selectedAnimalId) return outcome;
  outcome.counted = true;
  ++killCount_;
  // With a quota of 3 the third kill wins. After a failure kills still count, but the isGameOver_
  // test keeps them from turning the loss into a win.
  if (killCount_ == level.animalToHunt && !isGameOver_) {
    isGameOver_ = true;
    outcome.won = true;
  }
  return outcome;
}

bool GameState::Fail() {
  if (isGameOver_) return false;
  isGameOver_ = true;
  isLevelFailed_ = true;
  return true;
}

SniperResult GameState::Result(const Level& level) const {
  SniperResult result;
  // An attempt that is still running also reads as Failed.
  result.outcome = isGameOver_ && !isLevelFailed_ ? SniperOutcome::Won : SniperOutcome::Failed;
  result.level = level;
  result.killCount = killCount_;
  return result;
}

}  // namespace Longsight
