#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace village {

// Where the campaign map draws a battle and which pictures it shows.
class CampaignMapRules {
 public:
  static constexpr float kPageLength = 1400;  // every ten battles form a page
  static constexpr int kBattlesPerPage = 10;

  // The position of battle `index` of a map from its location "a,b" (a along the scroll, b across
  // it); (0, 0) for any other text.
  static engine::Vector2 BattlePosition(int index, const std::string& battleLocation,
                                        bool portrait);
  // The number of the first background picture of a map (the second is the next number).
  static int BackgroundNumber(int mapId);
  // What the button of a battle shows.
  enum class ButtonState { Locked, Unlocked, Current };
  static const char* ButtonSprite(ButtonState state);
};

}  // namespace village
