/*
 * Sets up work for later: the start-up step gets the cross-promotion loader and then starts the
 * video ads, while the panel is registered at once.
 */
#include "src/services/ads/AdServices.h"

#include "src/services/ads/VideoAdsManager.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/services/crosspromo/AdsLoaderMini.h"
#include "src/services/loader/LoaderSteps.h"

namespace Tovrik {

void AdServices::Install() {
  LoaderSteps::Current().initVideoAds = [] {
    AdLoader::GetOrCreate();
    VideoAdsManager::GetInstance().Init();
  };
  AdsLoaderMini::RegisterPanel();
}

}  // namespace Tovrik
