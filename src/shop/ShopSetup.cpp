/*
 * Puts newly made catalogue and ad-port objects in their shared slots and has the VIP, IAP and
 * rewards features register themselves in between.
 */
#include "src/shop/ShopSetup.h"

#include <memory>

#include "src/services/purchases/IAPCatalogue.h"
#include "src/shop/catalogue/ShopCatalogue.h"
#include "src/shop/iap/IapSetup.h"
#include "src/shop/reward/RewardAds.h"
#include "src/shop/reward/ServiceRewardAds.h"
#include "src/shop/rewards/RewardsSetup.h"
#include "src/shop/vip/VipSetup.h"

void ShopSetup::Register() {
  Tovrik::IAPCatalogue::Set(std::make_shared<ShopCatalogue>());
  VipSetup::Register();
  IapSetup::Register();
  RewardsSetup::Register();
  RewardAds::Set(std::make_shared<ServiceRewardAds>());
}
