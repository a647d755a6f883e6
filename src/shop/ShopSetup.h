#pragma once

// Installs the shop for the current run; call it at the start of every run, after
// Tovrik::ServiceRegistry::Install:
// - the store catalogue and its grants for the purchase service (Tovrik::IAPCatalogue);
// - the VIP feature, the shop panels and the reward features of the home;
// - the ad port of the reward panels and the modes (RewardAds: ServiceRewardAds).
class ShopSetup {
 public:
  static void Register();
};
