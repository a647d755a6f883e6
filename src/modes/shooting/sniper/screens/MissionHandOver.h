#pragma once

namespace Longsight {

// Where a won mission leads once its panel is done: the level is raised, the attempt's flags are
// cleared, and by the back-home rule ("SnipeBackToHomeCountModifier" on the new level) the player
// goes home ("LoadSnipe" = 2) or meets the next mission's briefing in the Sniper scene.
class MissionHandOver {
 public:
  enum class From {
    LevelComplete,  // the mission-complete panel: the briefing only
    Victory,        // the victory panel: the briefing, the player's creature rebuilt, no banner
  };

  // True when the player is sent home.
  static bool GoTOStartPanel(From from);
  // The back-home rule on the level row after the level-up.
  static bool GoesHome(int levelAfterLevelUp);
};

}  // namespace Longsight
