#pragma once

#include <vector>

namespace Tovrik {

// What the tracking-consent asks of the run did, for tests: this platform shows nothing and asks
// the device nothing, so the asks are only counted here.
struct TrackingConsentRecord {
  static TrackingConsentRecord& Current();

  int asksAtBeginning = 0;
  std::vector<int> askedLevels;
  int requests = 0;
};

}  // namespace Tovrik
