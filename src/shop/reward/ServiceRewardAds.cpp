/*
 * Passes rewarded requests straight on with their callback and placement. An interstitial is shown
 * after a readiness check, so a false result means that nothing was shown or reported and that
 * closed was dropped without being called.
 */
#include "src/shop/reward/ServiceRewardAds.h"

#include "src/services/ads/AdViewer.h"
#include "src/services/ads/MobileAdsManager.h"
#include "src/services/networking/Networking.h"

void ServiceRewardAds::ShowRewarded(BoolCallback done, const std::string& placement) {
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(std::move(done), placement);
}

bool ServiceRewardAds::ShowInterstitialIfReady(const std::string& source, BoolCallback closed) {
  auto& ads = Tovrik::MobileAdsManager::GetInstance();
  if (!ads.IsInterstitialAdAvialable()) return false;
  auto& net = Tovrik::Networking::getInstance();
  net.video_ad_source = source;
  if (closed)
    ads.ShowInterstitial(std::move(closed));
  else
    ads.ShowInterstitial();
  net.sendUserAdStatus(0, 0, 0, 1, 1, 0, 1, source, false);
  return true;
}
