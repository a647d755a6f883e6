#pragma once

#include <functional>

namespace Tovrik {

// The store's in-app review flow and the device's platform API level. A real SDK adapter
// implements it; the desktop stand-in is LocalReviewService. Callbacks arrive on the main thread
// with true when the step reported no error.
class IReviewService {
 public:
  virtual ~IReviewService() = default;
  // The platform API level (Android's SDK_INT).
  virtual int SdkLevel() const = 0;
  virtual void RequestReviewFlow(std::function<void(bool ok)> done) = 0;
  // Launches the flow obtained by the last successful request.
  virtual void LaunchReviewFlow(std::function<void(bool ok)> done) = 0;
};

}  // namespace Tovrik
