#pragma once

#include <optional>
#include <string>

#include "src/core/AppDelegate.h"
#include "src/services/networking/GameType.h"

namespace Longsight {

// The counters the Sniper reports read and keep.
struct PlayCounters {
  int totalGameCount = 1;            // "TotalGameCount": games over all modes, plus one
  int totalGameCountSnipe = 109399;  // "TotalGameCountSnipe": the sniper battle id
};

// One battle-status report of the Sniper ("Snipe", regular game).
struct BattleStatus {
  int attempt = 0;
  int win = 0;
  int loose = 0;
  int battleId = 0;
  GameType gameType = GameType::Regular;
};

// What a start or end of a game sends and stores, in order: the battle status, the activity line
// while the player is in their first 15 games, then the counters as they are afterwards.
struct GameReport {
  BattleStatus status;
  std::optional<std::string> activity;
  PlayCounters after;
};

// The Sniper's reporting and progress rules, free of the services that send and store them.
class SniperReports {
 public:
  static constexpr const char* kGameName = "Snipe";
  static constexpr int kLevelStartNo = 109399;  // the first sniper battle id
  static constexpr int kLastReportedGame = 15;  // activity lines and completion events stop after

  static GameReport GameStart(const PlayCounters& counters);
  // `win` 1 for a win, 0 for a loss; the sniper count rises on a win or when the caller asks.
  static GameReport GameEnd(int win, bool updatetotalSnipeGameCount, const PlayCounters& counters);
  // The one-time progression event of a win at "CurrentSniperLevel" n: "Sniper_Complete_n" up
  // to 15.
  static std::optional<std::string> SniperCompleteEvent(int currentSniperLevel);
  // "LSLevel" after a level-up: one higher, without a cap, except in the looping developer mode,
  // which keeps the level it stored itself.
  static int LevelAfterLevelUp(int storedLevel, DeveloperMode mode);
};

}  // namespace Longsight
