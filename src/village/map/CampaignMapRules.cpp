/*
 * Turns campaign data into map positions and picture names, with a fallback for input it cannot
 * use.
 */
#include "src/village/map/CampaignMapRules.h"

#include "src/core/AppDelegate.h"

namespace village {

engine::Vector2 CampaignMapRules::BattlePosition(int index, const std::string& battleLocation,
                                                 bool portrait) {
  const auto parts = AppDelegate::ComponentsSeparatedByString(battleLocation, ",");
  if (parts.size() != 2) return {0, 0};
  float a = 0;
  float b = 0;
  try {
    a = static_cast<float>(std::stoi(parts[0]));
    b = static_cast<float>(std::stoi(parts[1]));
  } catch (const std::exception&) {
    return {0, 0};
  }
  // Integer division picks the page: battle 23 at "300,120" is on page 2, so it lies at 300 + 2800
  // = 3100 along the scroll and 120 across.
  const float page = static_cast<float>(index / kBattlesPerPage) * kPageLength;
  return portrait ? engine::Vector2{b, a + page} : engine::Vector2{a + page, b};
}

int CampaignMapRules::BackgroundNumber(int mapId) {
  const int n = 2 * mapId - 1;
  // Maps 1 to 4 give 1, 3, 5, 7; from map 5 on the result is 1.
  return n < 8 ? n : 1;
}

const char* CampaignMapRules::ButtonSprite(ButtonState state) {
  switch (state) {
    case ButtonState::Locked:
      return "btn-map-design-locked";
    case ButtonState::Unlocked:
      return "btn-map-design-play-normal";
    case ButtonState::Current:
      return "btn-map-design-play-selected";
  }
  return "btn-map-design-locked";
}

}  // namespace village
