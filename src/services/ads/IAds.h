#pragma once

#include <functional>
#include <string>

namespace Tovrik {

// One ad network as the ad services use it: initialise, then load, query and show a rewarded and
// an interstitial ad. Every result comes back through a callback taking one bool.
class IAds {
 public:
  using BoolCallback = std::function<void(bool)>;

  virtual ~IAds() = default;
  virtual void Init(BoolCallback initCallback) = 0;
  virtual void InitRewardedAd() = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId, BoolCallback adLoadCallback) = 0;
  virtual bool IsRewardedAdAvailable() const = 0;
  // closeCallback(rewarded) once, when the ad closes.
  virtual void ShowRewardedAd(BoolCallback closeCallback) = 0;
  virtual void InitInterstitialAd() = 0;
  virtual void LoadInterstitialAd(const std::string& adUnitId, BoolCallback adLoadCallback) = 0;
  virtual bool IsInterstitialAdAvailable() const = 0;
  // closeCallback(dismissed) once: true when dismissed, false when it failed to display.
  virtual void ShowIterstitialAd(BoolCallback closeCallback) = 0;
};

}  // namespace Tovrik
