/*
 * Walks the remote list of provider codes until one ad loads, shows that ad on request, and starts
 * again after it closes. Init starts the providers, and AdProviderInitialized begins the first
 * pass. LoadCurrent turns the code at adSearchIndex into a type, a unit and a controller; the
 * answer goes to AdLoadCompleted or AdLoadFailed, and an exhausted list to a delayed restart.
 * adSearchIndex holds the position between passes, while runningAdType tells the availability
 * check and ShowVideoAds which controller and kind of ad to use.
 */
#include "src/services/ads/VideoAdsManager.h"

#include <algorithm>
#include <utility>

#include "engine/prefs/PrefStore.h"
#include "src/core/TagManager.h"
#include "src/services/ads/AdCounters.h"
#include "src/services/ads/AdPlacement.h"
#include "src/services/ads/AdmobController.h"
#include "src/services/ads/ApplovinController.h"
#include "src/services/ads/FANController.h"
#include "src/services/ads/IrnSrcController.h"
#include "src/services/ads/MobileAdsManager.h"
#include "src/services/analytics/FacebookManager.h"
#include "src/services/networking/Networking.h"

namespace Tovrik {

VideoAdsManager::VideoAdsManager() {
  DontDestroyLoad = true;
}

IAds& VideoAdsManager::ControllerOf(VideoAdsType type) {
  switch (type) {
    case VideoAdsType::VA_FaceBookAds:
    case VideoAdsType::VA_FaceBookAds_Interstitial:
      return FANController::GetInstance();
    case VideoAdsType::VA_IrnSrc:
    case VideoAdsType::VA_IrnSrc_Interstitial:
      return IrnSrcController::GetInstance();
    case VideoAdsType::VA_Applovin_Rewarded:
    case VideoAdsType::VA_Applovin_Interstitial:
      return ApplovinController::GetInstance();
    default:
      return AdmobController::GetInstance();
  }
}

// The controllers live for the whole run and may hold a callback longer than this object exists,
// so the callback keeps a handle and does nothing once the object is gone.
VideoAdsManager::BoolCallback VideoAdsManager::Bound(void (VideoAdsManager::*step)(bool)) {
  return [self = handle<VideoAdsManager>(), step](bool value) {
    if (VideoAdsManager* manager = self.get()) (manager->*step)(value);
  };
}

// An index outside the list, as with an empty one, leaves the type at VA_AdMob.
void VideoAdsManager::SetRunningAdType(const std::vector<int>& list) {
  runningAdType = VideoAdsType::VA_AdMob;
  if (adSearchIndex >= 0 && adSearchIndex < static_cast<int>(list.size()))
    runningAdType = VideoAdsTypeOfCode(list[adSearchIndex]);
}

void VideoAdsManager::Init() {
  SetRunningAdType(TagManager::GetAdSequence());
  auto initialized = [self = handle<VideoAdsManager>()](AdProvider provider) {
    return [self, provider](bool) {
      if (VideoAdsManager* manager = self.get()) manager->AdProviderInitialized(provider);
    };
  };
  // The flags let a repeated Init skip providers that are ready. The placeholder networks answer
  // inside their Init call, while the mediation service answers when it is ready, so
  // AdProviderInitialized must accept any order.
  if (!applovinInitFlag) ApplovinController::GetInstance().Init(initialized(AdProvider::Applovin));
  if (!admobInitFlag) AdmobController::GetInstance().Init(initialized(AdProvider::Admob));
  if (!fanInitFlag) FANController::GetInstance().Init(initialized(AdProvider::FAN));
  if (!irnSrcInitFlag) IrnSrcController::GetInstance().Init(initialized(AdProvider::IrnSrc));
}

void VideoAdsManager::AdProviderInitialized(AdProvider provider) {
  switch (provider) {
    case AdProvider::Admob:
      admobInitFlag = true;
      break;
    case AdProvider::FAN:
      fanInitFlag = true;
      break;
    case AdProvider::IrnSrc:
      irnSrcInitFlag = true;
      break;
    case AdProvider::Applovin:
      applovinInitFlag = true;
      break;
  }
  // Loading and the interstitial service start once, when both required providers are ready.
  if (!applovinInitFlag || !admobInitFlag || loadingStarted_) return;
  loadingStarted_ = true;
  LoadAds();
  MobileAdsManager::GetInstance().Init();
}

// The argument after ad_cross is fixed at 0, and without a source the text "0" is sent in its
// place.
void VideoAdsManager::Report(int request_sent, int adload_complete, int adload_failed, int ad_show,
                             int ad_cross, int adshow_complete, bool withSource) {
  Networking& networking = Networking::getInstance();
  networking.sendUserAdStatus(request_sent, adload_complete, adload_failed, ad_show, ad_cross, 0,
                              adshow_complete, withSource ? networking.video_ad_source : "0", true);
}

// With the list 201, 701, both having units, the AdMob placeholder fails 201 inside the request;
// AdLoadFailed raises the index to 1 and the nested LoadAds only sets loadAgain_. The loop then
// requests 701 from the mediation service, whose answer arrives after the loop has ended.
void VideoAdsManager::LoadAds() {
  // A failure answered at once (a code without a unit, a provider that fails synchronously) comes
  // back here through AdLoadFailed: it only asks for one more step, so a long list is walked in
  // this loop and parsed once instead of nesting one call per entry.
  if (loading_) {
    loadAgain_ = true;
    return;
  }
  loading_ = true;
  sequence_ = TagManager::GetAdSequence();
  do {
    loadAgain_ = false;
    LoadCurrent();
  } while (loadAgain_);
  loading_ = false;
}

void VideoAdsManager::LoadCurrent() {
  // Also reached with an empty list (0 >= 0), which then is read again after each delay.
  if (adSearchIndex >= static_cast<int>(sequence_.size())) {
    ScheduleRestartAdLoad();
    return;
  }
  SetRunningAdType(sequence_);
  const int code = sequence_[adSearchIndex];
  Networking::getInstance().selectedAd = code;
  strRunningAdsUnitId = AdPlacement::Current().UnitIdOfCode(code);
  if (strRunningAdsUnitId.empty()) {
    AdLoadFailed();
    return;
  }
  // Sent before the request, because a placeholder answers inside the load call and its failure
  // would otherwise be reported ahead of the request.
  Report(1, 0, 0, 0, 0, 0, true);
  IAds& controller = ControllerOf(runningAdType);
  if (IsInterstitialType(runningAdType))
    controller.LoadInterstitialAd(strRunningAdsUnitId,
                                  Bound(&VideoAdsManager::OnINTAdLoadComplete));
  else
    controller.LoadRewardedAd(strRunningAdsUnitId, Bound(&VideoAdsManager::OnRWAdLoadComplete));
}

void VideoAdsManager::OnRWAdLoadComplete(bool success) {
  success ? AdLoadCompleted() : AdLoadFailed();
}

void VideoAdsManager::OnINTAdLoadComplete(bool success) {
  success ? AdLoadCompleted() : AdLoadFailed();
}

// Stepping back gives earlier entries another chance on the next pass: index 4 becomes 2, and
// index 1 becomes 0. runningAdType is left alone, as it still names the ad just loaded.
void VideoAdsManager::AdLoadCompleted() {
  adSearchIndex = std::max(adSearchIndex - 2, 0);
  Report(0, 1, 0, 0, 0, 0, false);
}

// With five entries, a failure at index 3 moves on to 4 and is reported here. A failure at 4 gives
// 5, past the end, so the restart is scheduled and no report is sent until RestartAdLoad runs.
void VideoAdsManager::AdLoadFailed() {
  ++adSearchIndex;
  // Inside the loading loop the list read at its start holds; a later answer reads it anew.
  if (!loading_) sequence_ = TagManager::GetAdSequence();
  if (adSearchIndex < static_cast<int>(sequence_.size())) {
    Report(0, 0, 1, 0, 0, 0, false);
    LoadAds();
    return;
  }
  Networking::getInstance().selectedAd = 0;
  ScheduleRestartAdLoad();
}

void VideoAdsManager::ScheduleRestartAdLoad() {
  // One pending restart at a time.
  if (restartScheduled_) return;
  restartScheduled_ = true;
  StartCoroutine(RestartAdLoad());
}

engine::Routine VideoAdsManager::RestartAdLoad() {
  co_await engine::WaitForSeconds(restartAdLoadDelay);
  // Cleared before LoadAds, which may run through the list at once and need to schedule the next
  // restart.
  restartScheduled_ = false;
  const int length = static_cast<int>(TagManager::GetAdSequence().size());
  if (adSearchIndex < length) co_return;
  // Resumes at the last two entries: a list of five continues at index 3. Lists of two or fewer
  // start at 0.
  adSearchIndex = std::max(length - 2, 0);
  LoadAds();
  Report(0, 0, 1, 0, 0, 0, false);
}

bool VideoAdsManager::IsVideoAdsAvailable() const {
  if (runningAdType == VideoAdsType::VA_None) return false;
  const IAds& controller = ControllerOf(runningAdType);
  return IsInterstitialType(runningAdType) ? controller.IsInterstitialAdAvailable()
                                           : controller.IsRewardedAdAvailable();
}

// The callback is stored only after the availability check, so a refused request leaves an already
// waiting callback in place.
void VideoAdsManager::ShowVideoAds(BoolCallback callback) {
  if (!IsVideoAdsAvailable()) {
    if (callback) callback(false);
    return;
  }
  rewardCallback = std::move(callback);
  IAds& controller = ControllerOf(runningAdType);
  if (IsInterstitialType(runningAdType))
    controller.ShowIterstitialAd(Bound(&VideoAdsManager::OnINTAdClose));
  else
    controller.ShowRewardedAd(Bound(&VideoAdsManager::OnRWAdClose));
  Report(0, 0, 0, 1, 0, 0, true);
}

// Runs for both results, so a close without a reward also raises the impression and show counters.
// The caller is answered before LoadAds, which may change runningAdType and the unit id.
void VideoAdsManager::OnRWAdClose(bool success) {
  IncrementRewardedAdImpressionCount();
  if (success) {
    Report(0, 0, 0, 0, 1, 1, true);
    FacebookManager::GetInstance().RewardedAdCompleteEvent();
    AdCounters::UpdateRewardedData();
  } else {
    Report(0, 0, 0, 0, 1, 0, true);
  }
  UpdateAdShowCounter();
  GiveRewardToCaller(success);
  LoadAds();
}

// Leaves the rewarded impression count and AdCounters untouched; only the general show counter
// rises.
void VideoAdsManager::OnINTAdClose(bool result) {
  Report(0, 0, 0, 0, 1, 1, true);
  UpdateAdShowCounter();
  // An interstitial standing in for a rewarded video rewards only when it was shown and dismissed.
  GiveRewardToCaller(result);
  LoadAds();
}

// Empties the member first, so the callback runs at most once and may store a new one through
// ShowVideoAds.
void VideoAdsManager::GiveRewardToCaller(bool eligibleForReward) {
  BoolCallback callback = std::exchange(rewardCallback, {});
  if (callback) callback(eligibleForReward);
}

void VideoAdsManager::UpdateAdShowCounter() {
  engine::PlayerPrefs::SetInt(AdCounterKey, engine::PlayerPrefs::GetInt(AdCounterKey, 0) + 1);
  ++Networking::getInstance().total_ad_show_counter;
}

void VideoAdsManager::IncrementRewardedAdImpressionCount() {
  engine::PlayerPrefs::SetInt(RWAdsImpressionKey,
                              engine::PlayerPrefs::GetInt(RWAdsImpressionKey, 0) + 1);
}

}  // namespace Tovrik
