/*
 * Raises an ad counter by one of two routes: through the home's panel loader when it exists,
 * otherwise by adding one to the stored preference.
 */
#include "src/services/ads/AdCounters.h"

#include "engine/prefs/PrefStore.h"
#include "src/shell/home/UIManager.h"

namespace Tovrik {

void AdCounters::UpdateRewardedData() {
  if (UIManager* manager = UIManager::sharedManager()) {
    manager->UpdateRewardedData();
    // Leaving here keeps one ad from being counted by both routes.
    return;
  }
  engine::PlayerPrefs::SetInt(kRewardedCountKey,
                              engine::PlayerPrefs::GetInt(kRewardedCountKey) + 1);
}

void AdCounters::UpdateInterstitialData() {
  if (UIManager* manager = UIManager::sharedManager()) {
    manager->UpdateInterstitialData();
    return;
  }
  engine::PlayerPrefs::SetInt(kInterstitialCountKey,
                              engine::PlayerPrefs::GetInt(kInterstitialCountKey) + 1);
}

}  // namespace Tovrik
