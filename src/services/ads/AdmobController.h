#pragma once

#include "src/services/ads/PlaceholderAds.h"

namespace Tovrik {

// The AdMob network: a placeholder without ads (see PlaceholderAds). One object per run.
class AdmobController final : public PlaceholderAds {
 public:
  static AdmobController& GetInstance();
};

}  // namespace Tovrik
