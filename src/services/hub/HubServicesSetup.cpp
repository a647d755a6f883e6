/*
 * Connects the home hub and product code to the services by filling function slots they call
 * through. The slots look up their target at the moment of the call, so a service object may
 * appear or vanish with its scene after Register has run. The loader is joined in the other
 * direction: its completion event and its quest step call into the hub.
 */
#include "src/services/hub/HubServicesSetup.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/platform/SdlLibrary.h"
#include "src/data/products/ProductHooks.h"
#include "src/services/ads/MobileAdsManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/services/crosspromo/AdsLoaderMini.h"
#include "src/services/loader/GameLoader.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/services/stats/UserStats.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/ports/HubServices.h"

namespace Tovrik {

namespace {
void JoinLoader() {
  // Add attaches a further listener, whereas the other slots are plainly assigned; a second
  // Register in the same run would therefore forward the completion event twice.
  GameLoader::loadingComplete().Add([] { HubServices::Current().loadingComplete.Invoke(); });
  LoaderSteps::Current().loadQuest = [] {
    if (StartPanelFight* hub = StartPanelFight::Instance()) hub->LoadQuest();
  };
}

void FillHubHooks() {
  HubServices& hub = HubServices::Current();
  hub.logAnalyticsEvent = [](const std::string& event) {
    FirebaseManager::GetInstance().LogAnalyticsEvent(event);
  };
  hub.showCrossPromoMiniAd = [] {
    // With no loader instance the request is silently dropped; the stop and removal slots below
    // treat a missing target the same way.
    if (AdLoader* loader = AdLoader::Instance()) loader->ShowCrossPromoMiniAd();
  };
  hub.stopCrossPromoMiniVideo = [] {
    if (AdLoader* loader = AdLoader::Instance()) loader->StopCrossPromoMiniVideo();
  };
  hub.removeSmallAdPanel = [] {
    if (AdsLoaderMini* mini = AdsLoaderMini::Instance()) mini->RemoveSmallAdPanel();
  };
  hub.showBanner = [] { MobileAdsManager::GetInstance().ShowBanner(); };
  // The desktop's screen saver stands for the phone's sleep time-out.
  hub.keepScreenOn = [] { engine::sdl::KeepScreenOn(); };
  // initializeIap is the shop's: its coin purchase panel fills itself.
}

void FillProgressionHooks() {
  ProductHooks& hooks = ProductHooks::Current();
  hooks.isKeyPresent = [](const std::string& key) {
    return UserStats::GetInstance().IsKeyPresent(key);
  };
  hooks.sendProgressionStatus = [](const std::string& key) {
    // Sends the status first and then records the key in the vault. The slot does not consult
    // isKeyPresent itself.
    UserStats& stats = UserStats::GetInstance();
    stats.SendUnpaidPlayerProgressionStatus(key);
    stats.InsertKeyToEventsVault(key);
  };
}
}  // namespace

void HubServicesSetup::Register() {
  JoinLoader();
  FillHubHooks();
  FillProgressionHooks();
}

}  // namespace Tovrik
