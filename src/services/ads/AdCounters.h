#pragma once

namespace Tovrik {

// The home's ad counters ("RewardedCountKey", "InterstitialCountKey"), raised through the home
// panel loader (UIManager.UpdateRewardedData / UpdateInterstitialData). Outside the home scene,
// where there is no panel loader, the same preference is raised directly, so an ad seen in a mode
// scene counts too.
class AdCounters {
 public:
  static constexpr const char* kRewardedCountKey = "RewardedCountKey";
  static constexpr const char* kInterstitialCountKey = "InterstitialCountKey";

  static void UpdateRewardedData();
  static void UpdateInterstitialData();
};

}  // namespace Tovrik
