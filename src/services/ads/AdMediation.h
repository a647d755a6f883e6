#pragma once

#include <memory>

#include "src/services/ads/IAdMediation.h"

namespace Tovrik {

// The ad-mediation service of the current run: the local stand-in unless another was installed
// (a test's scripted service, a real adapter).
class AdMediation {
 public:
  static IAdMediation& Current();
  // Installs the run's service; nullptr puts the local stand-in back. Install it before the ad
  // services start (the mediation controller subscribes once).
  static void Install(std::shared_ptr<IAdMediation> service);
};

}  // namespace Tovrik
