/*
 * Keeps port_ non-null from construction through each Set, so Current() dereferences it unchecked;
 * fetch the port anew after a Set.
 */
#include "src/shop/reward/RewardAds.h"

#include "src/core/ProcessSingleton.h"

RewardAds::RewardAds() : port_(std::make_shared<NullRewardAdsPort>()) {}

RewardAdsPort& RewardAds::Current() {
  return *core::ProcessSingleton<RewardAds>::Get().port_;
}

void RewardAds::Set(std::shared_ptr<RewardAdsPort> port) {
  auto& self = core::ProcessSingleton<RewardAds>::Get();
  self.port_ = port ? std::move(port) : std::make_shared<NullRewardAdsPort>();
}
