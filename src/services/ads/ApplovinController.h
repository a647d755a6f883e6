#pragma once

#include <string>

#include "src/services/ads/IAds.h"

namespace Tovrik {

// The ad network behind every real ad of the game: the platform's ad-mediation service
// (AdMediation::Current()). It holds one rewarded and one interstitial unit with the callbacks of
// the latest request, and the banner. One object per run (GetInstance).
//
// Each stored callback is called at most once: a repeated event of the service (a second "hidden"
// notice, a late load result) finds it cleared and calls nothing.
class ApplovinController final : public IAds {
 public:
  static ApplovinController& GetInstance();

  void Init(BoolCallback initCallback) override;
  void InitRewardedAd() override;
  void LoadRewardedAd(const std::string& adUnitId, BoolCallback adLoadCallback) override;
  bool IsRewardedAdAvailable() const override;
  // Shows the loaded ad; with none ready it calls back false at once.
  void ShowRewardedAd(BoolCallback closeCallback) override;
  void InitInterstitialAd() override;
  void LoadInterstitialAd(const std::string& adUnitId, BoolCallback adLoadCallback) override;
  bool IsInterstitialAdAvailable() const override;
  // Shows the loaded interstitial; with none ready it calls back false at once.
  void ShowIterstitialAd(BoolCallback closeCallback) override;

  // Banner at the bottom centre; show and hide do nothing before a banner was created.
  void InitBannerAd() {}
  void LoadBanner(const std::string& adUnit);
  void ShowBanner();
  void HideBanner();

  bool initialized() const { return initialized_; }
  bool rewardPending() const { return rewardPending_; }
  bool isBannerInitialised() const { return isBannerInitialised_; }
  const std::string& bannerAdUnitId() const { return bannerAdUnitId_; }

 private:
  static void Call(BoolCallback& callback, bool value);
  void OnRewardedHidden();

  BoolCallback onRWAdLoadCallback_, onRWCloseCallback_;
  std::string rewardedAdUnitId_;
  bool rewardPending_ = false;
  BoolCallback onINTAdLoadCallback_, onINTCloseCallback_;
  std::string interstitialAdUnitId_;
  bool isBannerInitialised_ = false;
  std::string bannerAdUnitId_ = "YOUR_BANNER_AD_UNIT_ID";
  bool initStarted_ = false;
  bool initialized_ = false;
  bool rewardedSubscribed_ = false;
  bool interstitialSubscribed_ = false;
};

}  // namespace Tovrik
