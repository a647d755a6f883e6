#pragma once

#include <memory>

#include "src/shop/reward/RewardAdsPort.h"

// The run's ad port of the reward panels (core::ProcessSingleton<RewardAds>::Get()); the null
// port until the ad services install theirs.
class RewardAds {
 public:
  RewardAds();
  static RewardAdsPort& Current();
  // Installs a port for this run; nullptr puts the null one back.
  static void Set(std::shared_ptr<RewardAdsPort> port);

 private:
  std::shared_ptr<RewardAdsPort> port_;
};
