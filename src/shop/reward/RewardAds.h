#pragma once

#include <memory>

#include "src/shop/reward/RewardAdsPort.h"

// The run's ad port of the reward panels and the modes (core::ProcessSingleton<RewardAds>::Get());
// the null port until ShopSetup::Register installs the shop's ServiceRewardAds.
class RewardAds {
 public:
  RewardAds();
  static RewardAdsPort& Current();
  // Installs a port for this run; nullptr puts the null one back.
  static void Set(std::shared_ptr<RewardAdsPort> port);

 private:
  std::shared_ptr<RewardAdsPort> port_;
};
