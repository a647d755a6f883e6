#pragma once

#include <functional>

namespace Tovrik {

// The interstitial that modes show between games and the banner at the bottom of the screen, both
// from the ad-mediation service (ApplovinController). Both are off while the player's VIP level is
// above 0. The service has no pacing of its own: callers decide when an interstitial is due (their
// remote "a,b" pacing, AppDelegate::CheckTagManagerStringTagStatus); it shows one when it is loaded
// and not blocked, and loads the next after each close. One object per run (GetInstance).
class MobileAdsManager {
 public:
  using BoolCallback = std::function<void(bool)>;

  static constexpr const char* IntAdCounterKey = "IntAdCounter";

  static MobileAdsManager& GetInstance();

  // Loads an interstitial and the banner, unless blocked (the video-ad sequence calls it once the
  // mediation service is ready).
  void Init();
  bool IsAdBlocked() const;
  bool IsInterstitialAdAvialable() const;
  // Shows the interstitial if not blocked and loaded.
  void ShowInterstitial();
  // As above; callback(dismissed) when it closes. Blocked: false at once. Nothing loaded: the
  // callback is kept and called when the next interstitial closes (unless another replaces it).
  void ShowInterstitial(BoolCallback interstitialAdClosedCallback);
  void ShowBanner();
  void HideBanner();

  void LoadInterstitialAd();
  void LoadBanner();
  static void UpdateIntAdShowCounter();

  bool hasWaitingCallback() const { return static_cast<bool>(onInterstitialAdClosed); }

 private:
  void InterstitialAdLoaded(bool loaded);
  void InterstitialAdClosed(bool result);
  void Show();
  bool BannerAllowed() const;

  BoolCallback onInterstitialAdClosed;
};

}  // namespace Tovrik
