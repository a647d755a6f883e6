#pragma once

#include <string>

namespace Quakestride {

// One card of the hand-card picker and what unlocks it: runner coins, play time, games played or
// the level reached. Its status is stored under "HandCard" + handId (1 unlocked).
struct HandCard {
  enum class ECardType { Model = 0, Image = 1 };
  enum class ERequirementType { Cash = 0, Time = 1, GamePlay = 2, Level = 3 };

  // What the picker shows for a card with the stored and counted values.
  struct Check {
    bool unlocked = false;
    std::string unlockInfo;  // the locked card's text (none for coin cards)
  };

  int handId = 0;
  ECardType cardType = ECardType::Image;
  ERequirementType requirementType = ERequirementType::Cash;
  int requiredCash = 0;
  float requiredTime = 0;
  int requiredMatches = 0;
  int requiredLevelNo = 0;

  std::string Key() const { return "HandCard" + std::to_string(handId); }
  int cardStatus() const;
  void SetStatus(int status) const;  // written only when it changes
  // The requirement against play time, games played and the shown level.
  Check Evaluate(float totalTime, int gameOpenCount, int currentLevel) const;
};

}  // namespace Quakestride
