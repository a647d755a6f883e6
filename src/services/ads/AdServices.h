#pragma once

namespace Tovrik {

// Installs the ad services into the current run (ServiceRegistry calls it once per run): the
// start-up overlay's video-ad step builds the cross-promotion loader (AdLoader) and starts the
// video-ad sequence (VideoAdsManager.Init), and the small cross-promotion panel becomes screen 12
// of the home panel loader.
class AdServices {
 public:
  static void Install();
};

}  // namespace Tovrik
