/*
 * Turns a set of play counters into the report to send and the counters to store next, without
 * changing its input or calling a service.
 */
#include "src/modes/shooting/sniper/SniperReports.h"

#include <string>

namespace Longsight {

GameReport SniperReports::GameStart(const PlayCounters& counters) {
  GameReport report;
  report.status = {1, 0, 0, counters.totalGameCountSnipe, GameType::Regular};
  if (counters.totalGameCount <= kLastReportedGame) {
    report.activity = "BattleStart_" + std::to_string(counters.totalGameCount);
  }
  report.after = counters;
  return report;
}

GameReport SniperReports::GameEnd(int win, bool updatetotalSnipeGameCount,
                                  const PlayCounters& counters) {
  GameReport report;
  // The status takes the battle id from before the increments below, so the start and end of a
  // game agree on it when given the same counters.
  report.status = {0, win, win != 1 ? 1 : 0, counters.totalGameCountSnipe, GameType::Regular};
  if (counters.totalGameCount <= kLastReportedGame) {
    std::string n = std::to_string(counters.totalGameCount);
    report.activity = win == 1 ? "BattleWin_" + n : "Battleloose_" + n;
  }
  report.after = counters;
  // A win at totalGameCount 15 and battle id 109399 reports BattleWin_15 and leaves 16 and 109400.
  // A loss without the flag keeps the battle id for the next game.
  if (win == 1 || updatetotalSnipeGameCount) ++report.after.totalGameCountSnipe;
  ++report.after.totalGameCount;
  return report;
}

std::optional<std::string> SniperReports::SniperCompleteEvent(int currentSniperLevel) {
  if (currentSniperLevel > kLastReportedGame) return std::nullopt;
  return "Sniper_Complete_" + std::to_string(currentSniperLevel);
}

int SniperReports::LevelAfterLevelUp(int storedLevel, DeveloperMode mode) {
  if (mode == DeveloperMode::quilmoLvLoop) return storedLevel;
  return storedLevel + 1;
}

}  // namespace Longsight
