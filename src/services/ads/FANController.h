#pragma once

#include "src/services/ads/PlaceholderAds.h"

namespace Tovrik {

// The Audience Network network: a placeholder without ads (see PlaceholderAds). One object per run.
class FANController final : public PlaceholderAds {
 public:
  static FANController& GetInstance();
};

}  // namespace Tovrik
