#pragma once

#include "src/services/ads/PlaceholderAds.h"

namespace Tovrik {

// The IronSource network: a placeholder without ads (see PlaceholderAds). One object per run.
class IrnSrcController final : public PlaceholderAds {
 public:
  static IrnSrcController& GetInstance();
};

}  // namespace Tovrik
