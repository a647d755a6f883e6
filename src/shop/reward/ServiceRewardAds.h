#pragma once

#include "src/shop/reward/RewardAdsPort.h"

// The reward panels' and the modes' ad port over the ad services: rewarded videos through
// Tovrik::AdViewer::ShowVideoAdOrCrossPromo, interstitials through Tovrik::MobileAdsManager with
// the ad report to the maker's web service (shown, cross and show-complete set, not rewarded).
class ServiceRewardAds final : public RewardAdsPort {
 public:
  void ShowRewarded(BoolCallback done, const std::string& placement) override;
  bool ShowInterstitialIfReady(const std::string& source, BoolCallback closed) override;
};
