/*
 * Runs the cycle of interstitials and the banner on top of ApplovinController, with a VIP check
 * before each load or show. Init makes the first load; a show passes through Show, and the close
 * event comes back to InterstitialAdClosed, which answers the waiting caller and loads the next
 * ad. The VIP level is read anew at each step, so the cycle stops at the next load once the level
 * rises above 0.
 */
#include "src/services/ads/MobileAdsManager.h"

#include <utility>

#include "engine/prefs/PrefStore.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/services/ads/AdCounters.h"
#include "src/services/ads/AdPlacement.h"
#include "src/services/ads/ApplovinController.h"
#include "src/services/analytics/FacebookManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/networking/Networking.h"
#include "src/shell/ports/ShellPorts.h"

namespace Tovrik {

MobileAdsManager& MobileAdsManager::GetInstance() {
  return core::ProcessSingleton<MobileAdsManager>::Get();
}

bool MobileAdsManager::IsAdBlocked() const {
  return ShellPorts::Current().vip().GetVIPLevel() > 0;
}

void MobileAdsManager::Init() {
  if (IsAdBlocked()) return;
  LoadInterstitialAd();
  LoadBanner();
}

void MobileAdsManager::LoadInterstitialAd() {
  if (IsAdBlocked()) return;
  // The object lives for the whole run, as the controller's stored callback does.
  ApplovinController::GetInstance().LoadInterstitialAd(
      AdPlacement::Current().Get(AdPlacement::applovin_default_interstitial_key),
      [this](bool loaded) { InterstitialAdLoaded(loaded); });
  Networking& networking = Networking::getInstance();
  networking.sendUserAdStatus(1, 0, 0, 0, 0, 0, 0, networking.video_ad_source, false);
}

void MobileAdsManager::InterstitialAdLoaded(bool) {
  FirebaseManager::GetInstance().LogAnalyticsEvent("gaeinterstial_load");
}

bool MobileAdsManager::BannerAllowed() const {
  return !IsAdBlocked() && TagManager::IsBannerActivated() != 0;
}

void MobileAdsManager::LoadBanner() {
  if (!BannerAllowed()) return;
  ApplovinController::GetInstance().LoadBanner(
      AdPlacement::Current().Get(AdPlacement::applovin_default_banner_key));
}

void MobileAdsManager::ShowBanner() {
  if (BannerAllowed()) ApplovinController::GetInstance().ShowBanner();
}

// Has no VIP or tag check, unlike ShowBanner, so a banner already on screen can still be hidden
// after the level or the tag has changed.
void MobileAdsManager::HideBanner() {
  ApplovinController::GetInstance().HideBanner();
}

bool MobileAdsManager::IsInterstitialAdAvialable() const {
  return !IsAdBlocked() && ApplovinController::GetInstance().IsInterstitialAdAvailable();
}

void MobileAdsManager::ShowInterstitial() {
  if (IsAdBlocked()) return;
  Show();
}

void MobileAdsManager::ShowInterstitial(BoolCallback interstitialAdClosedCallback) {
  if (IsAdBlocked()) {
    if (interstitialAdClosedCallback) interstitialAdClosedCallback(false);
    return;
  }
  // Stored before Show checks for a loaded ad, which is why the callback stays waiting when there
  // is none.
  onInterstitialAdClosed = std::move(interstitialAdClosedCallback);
  Show();
}

// Both ShowInterstitial overloads end here after their VIP check. The show is logged and counted
// when it is requested, not when the ad closes.
void MobileAdsManager::Show() {
  if (!ApplovinController::GetInstance().IsInterstitialAdAvailable()) return;
  ApplovinController::GetInstance().ShowIterstitialAd(
      [this](bool result) { InterstitialAdClosed(result); });
  FacebookManager::GetInstance().InterstitialAdShownEvent();
  FirebaseManager::GetInstance().LogAnalyticsEvent("gaeinterstial_show");
  UpdateIntAdShowCounter();
}

// With no stored value the count begins at Constants::IntAdCountStart, so the first show stores
// that value plus one.
void MobileAdsManager::UpdateIntAdShowCounter() {
  engine::PlayerPrefs::SetInt(
      IntAdCounterKey,
      engine::PlayerPrefs::GetInt(IntAdCounterKey, Constants::IntAdCountStart) + 1);
  ++Networking::getInstance().total_int_ad_show_counter;
}

void MobileAdsManager::InterstitialAdClosed(bool result) {
  // Emptied before the call, so a callback that asks for another interstitial can store its own
  // without losing it here.
  BoolCallback callback = std::exchange(onInterstitialAdClosed, {});
  if (callback) callback(result);
  FirebaseManager::GetInstance().LogAnalyticsEvent("gaeinterstial_complete");
  AdCounters::UpdateInterstitialData();
  LoadInterstitialAd();
}

}  // namespace Tovrik
