/*
 * Works out how one creature stands in the market from ownership, its catalogue level and the
 * player's total level, and keeps the selected id and the video counts in the preference store.
 */
#include "src/village/market/PlayerHelper.h"

#include "engine/prefs/PrefStore.h"
#include "src/core/Constants.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/shell/minigames/MiniGameManager.h"

namespace Fernhaven::Scripts::PanelMarket {

PlayerState PlayerHelper::GetPlayerState(int id) {
  const bool owned = ProductData::IsMyProduct(id);
  // The catalogue is asked only for a creature not owned; an owned one gets level 0, which StateOf
  // does not look at.
  const int level = owned ? 0 : DBProductInfo::GetProductInfo(id)->level;
  return StateOf(owned, MiniGameManager::GetTotalUserLevel(), level);
}

PlayerState PlayerHelper::StateOf(bool owned, int totalUserLevel, int level) {
  if (owned) return PlayerState::MyProduct;
  return totalUserLevel >= level ? PlayerState::Unlocked : PlayerState::Locked;
}

int PlayerHelper::GetSelectedPlayerId() {
  return engine::PlayerPrefs::GetInt(Constants::SelectedProductId, DefaultProductId);
}

void PlayerHelper::SetSelectedPlayerId(int id) {
  engine::PlayerPrefs::SetInt(Constants::SelectedProductId, id);
}

std::string PlayerHelper::AdCountKey(int id) {
  return "AdCount_" + std::to_string(id);
}

int PlayerHelper::GetPlayerAdCount(int id) {
  return engine::PlayerPrefs::GetInt(AdCountKey(id), 0);
}

// A missing key reads as 0, so the first call stores 1 and the third stores 3.
void PlayerHelper::UpdateAdCountPlayerAdCount(int id) {
  engine::PlayerPrefs::SetInt(AdCountKey(id), GetPlayerAdCount(id) + 1);
}

}  // namespace Fernhaven::Scripts::PanelMarket
