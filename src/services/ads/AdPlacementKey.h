#pragma once

namespace Tovrik {

// The provider codes of the remote list "adSearchOrder2" that name an ad unit. The code's range
// picks the network and the kind of ad (VideoAdsType); the member picks the unit id setting of
// AdPlacement.
enum class AdPlacementKey : int {
  adKey_facebook_high = 101,
  adKey_facebook_medium = 102,
  adKey_facebook_low = 103,
  adKey_facebook_default = 104,
  adKey_facebook_upperTH = 105,
  adKey_facebook_lowerTH = 106,
  adKey_admob_25 = 201,
  adKey_admob_20 = 202,
  adKey_admob_15 = 203,
  adKey_admob_10 = 204,
  adKey_admob_07 = 205,
  adKey_admob_05 = 206,
  adKey_admob_03 = 207,
  adKey_admob_default = 208,
  adKey_facebook_interstitial_01 = 301,
  adKey_facebook_interstitial_02 = 302,
  adKey_admob_interstitial_01 = 401,
  adKey_admob_interstitial_02 = 402,
  adKey_admob_interstitial_03 = 403,
  adKey_admob_interstitial_04 = 404,
  adKey_irnsrc_rw_01 = 501,
  adKey_irnsrc_int_01 = 601,
  adKey_applovin_rw_01 = 701,
  adKey_applovin_int_01 = 801,
};

}  // namespace Tovrik
