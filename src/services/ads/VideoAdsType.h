#pragma once

namespace Tovrik {

// The network and kind of the ad the video-ad sequence loads or holds (there is no value 2).
enum class VideoAdsType : int {
  VA_None = 0,
  VA_AdMob = 1,
  VA_FaceBookAds = 3,
  VA_FaceBookAds_Interstitial = 4,
  VA_Admob_Interstitial = 5,
  VA_IrnSrc = 6,
  VA_IrnSrc_Interstitial = 7,
  VA_Applovin_Rewarded = 8,
  VA_Applovin_Interstitial = 9,
};

// The kind of a provider code by its range: 101-200 FAN rewarded, 201-300 AdMob rewarded, 301-400
// FAN interstitial, 401-500 AdMob interstitial, 501-600 IronSource rewarded, 601-700 IronSource
// interstitial, 701-800 mediation rewarded, 801-900 mediation interstitial; any other code AdMob
// rewarded.
VideoAdsType VideoAdsTypeOfCode(int code);
// Whether the kind is shown as an interstitial.
bool IsInterstitialType(VideoAdsType type);

}  // namespace Tovrik
