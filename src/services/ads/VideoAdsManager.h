#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/core/Singleton.h"
#include "src/services/ads/IAds.h"
#include "src/services/ads/VideoAdsType.h"

namespace Tovrik {

// Keeps at most one network video ad loaded for the rewarded-ad entry point (AdViewer). The
// remote list "adSearchOrder2" (TagManager.GetAdSequence, read once per loading pass) names the
// providers to try in order: a failed load moves on to the next code, a successful one moves the
// position back by two, and an exhausted list waits 10 s and starts again near its end. Every step
// is reported to the ad telemetry; network rewarded videos are counted for the forced
// cross-promotion rule; the interstitial and banner service starts once the providers are ready.
//
// A behaviour object that survives scene loads; the first instance is kept (GetInstance creates
// it when there is none).
class VideoAdsManager : public Singleton::Singleton<VideoAdsManager> {
 public:
  using BoolCallback = IAds::BoolCallback;

  enum class AdProvider { Admob = 0, FAN = 1, IrnSrc = 2, Applovin = 3 };

  static constexpr const char* AdCounterKey = "AdCounter";
  static constexpr const char* RWAdsImpressionKey = "videoAdsImpression";
  static constexpr float restartAdLoadDelay = 10.0f;

  VideoAdsManager();
  static VideoAdsManager& GetInstance() { return Instance(); }

  VideoAdsType runningAdType = VideoAdsType::VA_None;
  int adSearchIndex = 0;
  std::string strRunningAdsUnitId;
  bool admobInitFlag = false, fanInitFlag = false, irnSrcInitFlag = false, applovinInitFlag = false;

  // Initialises the providers; loading starts once the mediation service and AdMob are ready.
  void Init();
  bool IsVideoAdsAvailable() const;
  // Shows the loaded ad; callback(rewarded) once when it closes. With nothing loaded the callback
  // gets false at once.
  void ShowVideoAds(BoolCallback callback);

  // The controller of an ad kind.
  static IAds& ControllerOf(VideoAdsType type);
  bool restartScheduled() const { return restartScheduled_; }

 private:
  void SetRunningAdType(const std::vector<int>& list);
  void LoadAds();
  // One step of LoadAds: requests the ad at adSearchIndex, or fails on to the next one.
  void LoadCurrent();
  void AdProviderInitialized(AdProvider provider);
  void OnRWAdLoadComplete(bool success);
  void OnINTAdLoadComplete(bool success);
  void AdLoadCompleted();
  void AdLoadFailed();
  void ScheduleRestartAdLoad();
  engine::Routine RestartAdLoad();
  void OnRWAdClose(bool success);
  void OnINTAdClose(bool result);
  void GiveRewardToCaller(bool eligibleForReward);
  void UpdateAdShowCounter();
  void IncrementRewardedAdImpressionCount();
  void Report(int request_sent, int adload_complete, int adload_failed, int ad_show, int ad_cross,
              int adshow_complete, bool withSource);
  // A callback that reaches this object only while it is alive.
  BoolCallback Bound(void (VideoAdsManager::*step)(bool));

  BoolCallback rewardCallback;
  bool loadingStarted_ = false;
  bool restartScheduled_ = false;
  std::vector<int> sequence_;  // "adSearchOrder2" as read by the current loading pass
  bool loading_ = false;       // inside LoadAds: a nested request becomes one more loop step
  bool loadAgain_ = false;
};

}  // namespace Tovrik
