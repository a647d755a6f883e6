/*
 * Decides whether a card is open. Coin cards read back the status a purchase stored, while the
 * other kinds compare a live value with their threshold and leave storing the answer to the
 * caller.
 */
#include "src/modes/runner/fishrun/screens/HandCard.h"

#include <spdlog/fmt/fmt.h>

#include "engine/prefs/PrefStore.h"

namespace Quakestride {

int HandCard::cardStatus() const {
  return engine::PlayerPrefs::GetInt(Key(), 0);
}

void HandCard::SetStatus(int status) const {
  if (cardStatus() != status) engine::PlayerPrefs::SetInt(Key(), status);
}

HandCard::Check HandCard::Evaluate(float totalTime, int gameOpenCount, int currentLevel) const {
  switch (requirementType) {
    case ERequirementType::Cash:
      return {cardStatus() == 1, ""};
    case ERequirementType::Time:
      if (requiredTime <= totalTime) return {true, ""};
      // Both locked-progress texts put what is left before the total: 30 required and 12 played
      // reads 18/30.
      return {false, fmt::format("Play game for <color=red>{}/{}</color> min Time",
                                 requiredTime - totalTime, requiredTime)};
    case ERequirementType::GamePlay:
      if (gameOpenCount >= requiredMatches) return {true, ""};
      return {false, "Play the game <color=red>" + std::to_string(requiredMatches - gameOpenCount) +
                         "/" + std::to_string(requiredMatches) + "</color> times"};
    case ERequirementType::Level:
      // Reaching the level exactly is enough: a card that asks for 5 opens at 5, not at 6.
      if (currentLevel >= requiredLevelNo) return {true, ""};
      return {false, "Unlock after reaching level <color=red>" + std::to_string(requiredLevelNo) +
                         "</color>"};
  }
  return {};
}

}  // namespace Quakestride
