/*
 * Turns each request or launch into a single pending answer, which runs at once or waits for
 * Answer while holding is on. The result is fixed at the time of the call.
 */
#include "src/services/standins/rating/LocalReviewService.h"

#include <spdlog/spdlog.h>

#include <cstdlib>

#include "src/core/StringParse.h"

namespace Tovrik {

LocalReviewService::LocalReviewService() : sdkLevel_(kDefaultSdkLevel) {
  if (const char* level = std::getenv(kSdkLevelVariable)) {
    // Text that does not parse as an integer falls back to the default level.
    sdkLevel_ = StringParse::ToInt(level).value_or(kDefaultSdkLevel);
  }
}

void LocalReviewService::RequestReviewFlow(std::function<void(bool ok)> done) {
  ++requests_;
  const bool ok = requestOk_;
  pending_ = [done = std::move(done), ok] {
    if (done) done(ok);
  };
  if (!hold_) Answer();
}

void LocalReviewService::LaunchReviewFlow(std::function<void(bool ok)> done) {
  ++launches_;
  spdlog::info("store review: the in-app review sheet would show now");
  const bool ok = launchOk_;
  pending_ = [done = std::move(done), ok] {
    if (done) done(ok);
  };
  if (!hold_) Answer();
}

void LocalReviewService::Answer() {
  // Emptied before the call, because the callback may start the next flow and store a new pending
  // answer.
  auto call = std::move(pending_);
  pending_ = nullptr;
  if (call) call();
}

}  // namespace Tovrik
