#pragma once

#include <functional>
#include <string>

// What the reward panels and the modes ask of the ad services: a rewarded video for a placement,
// and an interstitial when one is ready. The shop installs its implementation over the ad
// services at start-up (ShopSetup::Register, through RewardAds::Set); a test may install its own.
// The null one has no ads: every rewarded request answers false and no interstitial is ever
// ready.
class RewardAdsPort {
 public:
  using BoolCallback = std::function<void(bool)>;

  virtual ~RewardAdsPort() = default;
  // Shows a rewarded video; done(rewarded) once, when it has closed.
  virtual void ShowRewarded(BoolCallback done, const std::string& placement) = 0;
  // Shows an interstitial when one is ready and reports it under the telemetry source; false (and
  // nothing shown) when none can be shown. closed(dismissed) once, when it closes.
  virtual bool ShowInterstitialIfReady(const std::string& source, BoolCallback closed) = 0;
};

class NullRewardAdsPort final : public RewardAdsPort {
 public:
  void ShowRewarded(BoolCallback done, const std::string&) override {
    if (done) done(false);
  }
  bool ShowInterstitialIfReady(const std::string&, BoolCallback) override { return false; }
};
