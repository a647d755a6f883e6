#pragma once

#include <functional>

#include "src/services/rating/IReviewService.h"

namespace Tovrik {

// The desktop's store-review service: the request and the launch answer at once with the results
// a test (or a person, through DEEPFIN_REVIEW_SDK_LEVEL for the API level) set; a launch writes
// one console line where a phone would show the store's review sheet. Counts what was asked.
class LocalReviewService final : public IReviewService {
 public:
  static constexpr const char* kSdkLevelVariable = "DEEPFIN_REVIEW_SDK_LEVEL";
  static constexpr int kDefaultSdkLevel = 30;

  LocalReviewService();

  int SdkLevel() const override { return sdkLevel_; }
  void RequestReviewFlow(std::function<void(bool ok)> done) override;
  void LaunchReviewFlow(std::function<void(bool ok)> done) override;

  // Scripting.
  void SetSdkLevel(int level) { sdkLevel_ = level; }
  void SetRequestSucceeds(bool ok) { requestOk_ = ok; }
  void SetLaunchSucceeds(bool ok) { launchOk_ = ok; }
  // Keeps the answers until Answer() is called (an answer that comes later).
  void SetHoldAnswers(bool hold) { hold_ = hold; }
  void Answer();

  int requests() const { return requests_; }
  int launches() const { return launches_; }

 private:
  int sdkLevel_;
  bool requestOk_ = true;
  bool launchOk_ = true;
  bool hold_ = false;
  std::function<void()> pending_;
  int requests_ = 0;
  int launches_ = 0;
};

}  // namespace Tovrik
