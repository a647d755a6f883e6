/*
 * Writes what a win gives the player, using two marks in the preferences that hold the level
 * already counted and the level already paid. CountVictoryOpening and Pay compare their mark with
 * the stored level and set it in the same PlayerStep as the gift; ContinueAfterWin raises the
 * level and deletes both marks.
 */
#include "src/modes/shooting/sniper/screens/MissionReward.h"

#include <spdlog/spdlog.h>

#include "engine/prefs/PrefStore.h"
#include "src/data/db/PlayerStep.h"
#include "src/modes/shooting/sniper/Constants.h"
#include "src/modes/shooting/sniper/screens/VictoryPanelRules.h"
#include "src/services/ports/ModeServices.h"
#include "src/shop/pass/PanelFreePass.h"

namespace Longsight {

namespace {

int StoredLevel() {
  return engine::PlayerPrefs::GetInt(Constants::LSLevel, 0);
}

}  // namespace

int MissionReward::CountVictoryOpening() {
  const int stored = engine::PlayerPrefs::GetInt(VictoryPanelRules::kVictoryPanelCountKey, 0);
  const int level = StoredLevel();
  // HasKey is needed because a missing mark reads as 0, which is also the default level: without
  // it the first win at level 0 would look counted. With a count of 4, the first opening returns 5
  // and a repeat for the same level returns 5 again.
  if (engine::PlayerPrefs::HasKey(kCountedLevelKey) &&
      engine::PlayerPrefs::GetInt(kCountedLevelKey, 0) == level) {
    spdlog::warn("[sniper] the victory panel of level {} was counted before; no stars again",
                 level);
    return stored;
  }
  const int count = stored + 1;
  const bool kept = db::PlayerStep::Run("the victory panel's stars were not saved in", [&] {
    engine::PlayerPrefs::SetInt(VictoryPanelRules::kVictoryPanelCountKey, count);
    engine::PlayerPrefs::SetInt(kCountedLevelKey, level);
    PanelFreePass::AddStars(VictoryPanelRules::kStarsPerOpening);
    return true;
  });
  if (!kept) spdlog::error("[sniper] victory panel opening {} not counted", count);
  return count;
}

bool MissionReward::PaidForCurrentLevel() {
  return engine::PlayerPrefs::HasKey(kPaidLevelKey) &&
         engine::PlayerPrefs::GetInt(kPaidLevelKey, 0) == StoredLevel();
}

MissionReward::Payment MissionReward::Pay(Tovrik::ModeServices& services, int coins) {
  if (PaidForCurrentLevel()) {
    spdlog::warn("[sniper] the win of level {} was paid before; {} coins not paid again",
                 StoredLevel(), coins);
    return Payment::PaidBefore;
  }
  const int level = StoredLevel();
  const bool kept = db::PlayerStep::Run("the mission's reward was not saved in", [&] {
    // A refused credit ends the step before the mark is written, so the level stays unpaid and Pay
    // can be tried again.
    if (!services.AddCoins(coins)) return false;
    engine::PlayerPrefs::SetInt(kPaidLevelKey, level);
    return true;
  });
  if (!kept) {
    spdlog::error("[sniper] mission reward: {} coins not paid, the wallet was not saved", coins);
    return Payment::NotSaved;
  }
  spdlog::info("[sniper] mission reward: {} coins paid for level {}", coins, level);
  return Payment::Paid;
}

bool MissionReward::ContinueAfterWin(const std::function<void()>& levelUp) {
  return db::PlayerStep::Run("the mission's level-up was not saved in", [&] {
    // An empty levelUp is accepted; the marks are then deleted without raising the level.
    if (levelUp) levelUp();
    engine::PlayerPrefs::DeleteKey(kPaidLevelKey);
    engine::PlayerPrefs::DeleteKey(kCountedLevelKey);
    return true;
  });
}

}  // namespace Longsight
