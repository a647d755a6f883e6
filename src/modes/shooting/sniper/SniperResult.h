#pragma once

#include "src/modes/shooting/sniper/Level.h"

namespace Longsight {

// How a Sniper mission ended.
enum class SniperOutcome { Won = 0, Failed = 1 };

// What the end of a Sniper mission hands to its victory or failure panel: the outcome, the row that
// was played (its reward, quota and hunted species) and the kills made.
struct SniperResult {
  SniperOutcome outcome = SniperOutcome::Failed;
  Level level;
  int killCount = 0;

  bool won() const { return outcome == SniperOutcome::Won; }
  int missionNumber() const { return level.levelNo + 1; }
};

}  // namespace Longsight
