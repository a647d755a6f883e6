/*
 * Maps provider codes to ad types and tells interstitial types from rewarded ones, which decides
 * the load, query and show methods VideoAdsManager uses.
 */
#include "src/services/ads/VideoAdsType.h"

namespace Tovrik {

// Both ends of each range belong to it: 200 gives VA_FaceBookAds and 201 VA_AdMob. Codes such as
// 0, 100 or 901 fall through to VA_AdMob, so VA_None is never returned.
VideoAdsType VideoAdsTypeOfCode(int code) {
  if (code >= 101 && code <= 200) return VideoAdsType::VA_FaceBookAds;
  if (code >= 201 && code <= 300) return VideoAdsType::VA_AdMob;
  if (code >= 301 && code <= 400) return VideoAdsType::VA_FaceBookAds_Interstitial;
  if (code >= 401 && code <= 500) return VideoAdsType::VA_Admob_Interstitial;
  if (code >= 501 && code <= 600) return VideoAdsType::VA_IrnSrc;
  if (code >= 601 && code <= 700) return VideoAdsType::VA_IrnSrc_Interstitial;
  if (code >= 701 && code <= 800) return VideoAdsType::VA_Applovin_Rewarded;
  if (code >= 801 && code <= 900) return VideoAdsType::VA_Applovin_Interstitial;
  return VideoAdsType::VA_AdMob;
}

// A new interstitial type needs a case here; the default treats it as rewarded.
bool IsInterstitialType(VideoAdsType type) {
  switch (type) {
    case VideoAdsType::VA_FaceBookAds_Interstitial:
    case VideoAdsType::VA_Admob_Interstitial:
    case VideoAdsType::VA_IrnSrc_Interstitial:
    case VideoAdsType::VA_Applovin_Interstitial:
      return true;
    default:
      return false;
  }
}

}  // namespace Tovrik
