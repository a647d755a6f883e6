#pragma once

#include <string>
#include <vector>

namespace Reefgulp {

// The evolution round's fixed values: the highest maximum health of the player's shark and the
// bots' nicknames.
class GameConstants {
 public:
  static constexpr int maxHelath = 4;
  static constexpr int kBotNameCount = 46;

  // The 46 nicknames in their fixed order ("Lee" twice), as a new list: a round draws its bots'
  // names from its own copy, so every round has the whole list to draw from.
  static std::vector<std::string> BotNames();
  // A new list holding one nickname drawn at random.
  static std::vector<std::string> GetBotNameList(int length);
};

}  // namespace Reefgulp
