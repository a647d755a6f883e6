#pragma once

#include <functional>
#include <string>

namespace Tovrik {

// The events of one kind of full-screen ad, each with the unit it concerns. Empty members are not
// called.
struct AdMediationEvents {
  using Handler = std::function<void(const std::string& adUnitId)>;
  Handler onLoaded;
  Handler onLoadFailed;
  Handler onDisplayed;
  Handler onDisplayFailed;
  Handler onClicked;
  Handler onHidden;          // the player dismissed the ad
  Handler onRewardReceived;  // rewarded ads only: the reward was earned
  Handler onRevenuePaid;
};

// What the game needs of the platform's ad-mediation service. A real SDK adapter implements it;
// the local stand-in (LocalAdMediation) shows a placeholder ad. Events arrive on the engine's main
// thread, after the call that caused them has returned.
class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void SetSdkKey(const std::string& sdkKey) = 0;
  // Starts the service; `onInitialized` runs once it reports that it is ready (it may never).
  virtual void InitializeSdk(std::function<void()> onInitialized) = 0;

  virtual void SubscribeRewarded(AdMediationEvents events) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  virtual void SubscribeInterstitial(AdMediationEvents events) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  // A banner anchored at the bottom centre of the screen.
  virtual void CreateBanner(const std::string& adUnitId) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
};

}  // namespace Tovrik
