/*
 * Passes load and show requests to the mediation service and turns its events back into the
 * one-bool callbacks of IAds. Init subscribes the event handlers once the service is ready; a load
 * then stores its callback and unit id, and a later show uses that stored id. Rewarded and
 * interstitial ads have separate slots, and a new request overwrites the callback waiting in its
 * slot. An event answers whichever callback the slot holds at that moment.
 */
#include "src/services/ads/ApplovinController.h"

#include <utility>

#include "src/core/ProcessSingleton.h"
#include "src/services/ads/AdMediation.h"
#include "src/services/ads/AdPlacement.h"

namespace Tovrik {

ApplovinController& ApplovinController::GetInstance() {
  return core::ProcessSingleton<ApplovinController>::Get();
}

// The callback is moved out before it runs, because it may start a request that fills the same
// slot: after a failed load VideoAdsManager can load its next entry from inside this call.
// Clearing the slot afterwards would erase that new callback.
void ApplovinController::Call(BoolCallback& callback, bool value) {
  BoolCallback once = std::exchange(callback, {});
  if (once) once(value);
}

// Only the first call has an effect; a later one returns without keeping or calling its callback.
void ApplovinController::Init(BoolCallback initCallback) {
  if (initStarted_) return;
  initStarted_ = true;
  IAdMediation& service = AdMediation::Current();
  service.SetSdkKey(AdPlacement::Current().Get(AdPlacement::applovin_app_key));
  service.InitializeSdk([this, initCallback = std::move(initCallback)]() mutable {
    if (initialized_) return;
    initialized_ = true;
    // The handlers are subscribed before initCallback runs, since that callback can start the
    // first load, whose result needs them.
    InitRewardedAd();
    InitInterstitialAd();
    InitBannerAd();
    if (initCallback) initCallback(true);
  });
}

void ApplovinController::InitRewardedAd() {
  if (rewardedSubscribed_) return;
  rewardedSubscribed_ = true;
  AdMediationEvents events;
  events.onLoaded = [this](const std::string&) { Call(onRWAdLoadCallback_, true); };
  events.onLoadFailed = [this](const std::string&) { Call(onRWAdLoadCallback_, false); };
  events.onDisplayFailed = [this](const std::string&) {
    rewardPending_ = false;
    Call(onRWCloseCallback_, false);
  };
  // The reward is only noted here and paid out on hiding: reward then hidden gives true, hidden
  // alone gives false.
  events.onRewardReceived = [this](const std::string&) { rewardPending_ = true; };
  events.onHidden = [this](const std::string&) { OnRewardedHidden(); };
  AdMediation::Current().SubscribeRewarded(std::move(events));
}

void ApplovinController::OnRewardedHidden() {
  const bool rewarded = rewardPending_;
  // Reset before the callback runs, so the caller's code finds no reward pending.
  rewardPending_ = false;
  Call(onRWCloseCallback_, rewarded);
}

void ApplovinController::LoadRewardedAd(const std::string& adUnitId, BoolCallback adLoadCallback) {
  onRWAdLoadCallback_ = std::move(adLoadCallback);
  rewardedAdUnitId_ = adUnitId;
  AdMediation::Current().LoadRewardedAd(adUnitId);
}

bool ApplovinController::IsRewardedAdAvailable() const {
  return !rewardedAdUnitId_.empty() && AdMediation::Current().IsRewardedAdReady(rewardedAdUnitId_);
}

void ApplovinController::ShowRewardedAd(BoolCallback closeCallback) {
  onRWCloseCallback_ = std::move(closeCallback);
  // Drops a reward noted for an earlier ad, which would otherwise count for this one.
  rewardPending_ = false;
  if (!IsRewardedAdAvailable()) {
    Call(onRWCloseCallback_, false);
    return;
  }
  AdMediation::Current().ShowRewardedAd(rewardedAdUnitId_);
}

void ApplovinController::InitInterstitialAd() {
  if (interstitialSubscribed_) return;
  interstitialSubscribed_ = true;
  AdMediationEvents events;
  events.onLoaded = [this](const std::string&) { Call(onINTAdLoadCallback_, true); };
  events.onLoadFailed = [this](const std::string&) { Call(onINTAdLoadCallback_, false); };
  events.onDisplayFailed = [this](const std::string&) { Call(onINTCloseCallback_, false); };
  events.onHidden = [this](const std::string&) { Call(onINTCloseCallback_, true); };
  AdMediation::Current().SubscribeInterstitial(std::move(events));
}

void ApplovinController::LoadInterstitialAd(const std::string& adUnitId,
                                            BoolCallback adLoadCallback) {
  onINTAdLoadCallback_ = std::move(adLoadCallback);
  interstitialAdUnitId_ = adUnitId;
  AdMediation::Current().LoadInterstitial(adUnitId);
}

bool ApplovinController::IsInterstitialAdAvailable() const {
  return !interstitialAdUnitId_.empty() &&
         AdMediation::Current().IsInterstitialReady(interstitialAdUnitId_);
}

void ApplovinController::ShowIterstitialAd(BoolCallback closeCallback) {
  onINTCloseCallback_ = std::move(closeCallback);
  if (!IsInterstitialAdAvailable()) {
    Call(onINTCloseCallback_, false);
    return;
  }
  AdMediation::Current().ShowInterstitial(interstitialAdUnitId_);
}

void ApplovinController::LoadBanner(const std::string& adUnit) {
  bannerAdUnitId_ = adUnit;
  isBannerInitialised_ = true;
  AdMediation::Current().CreateBanner(adUnit);
}

void ApplovinController::ShowBanner() {
  if (isBannerInitialised_) AdMediation::Current().ShowBanner(bannerAdUnitId_);
}

void ApplovinController::HideBanner() {
  if (isBannerInitialised_) AdMediation::Current().HideBanner(bannerAdUnitId_);
}

}  // namespace Tovrik
