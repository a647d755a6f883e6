#include "src/shop/reward/RewardAds.h"

#include "engine/core/Process.h"

RewardAds::RewardAds() : port_(std::make_shared<NullRewardAdsPort>()) {}

RewardAdsPort& RewardAds::Current() {
  return *engine::Process::Current().Get<RewardAds>().port_;
}

void RewardAds::Set(std::shared_ptr<RewardAdsPort> port) {
  auto& self = engine::Process::Current().Get<RewardAds>();
  self.port_ = port ? std::move(port) : std::make_shared<NullRewardAdsPort>();
}
