#pragma once

#include <functional>
#include <string_view>

namespace Tovrik {

// Called at the points of a purchase where a crash matters ("recording", "recorded",
// "acknowledged", "granting", "granted"); tests stop a process there. Kept in the current run
// (core::ProcessSingleton<PurchaseSteps>::Get()); unset does nothing.
struct PurchaseSteps {
  std::function<void(std::string_view step)> step;

  static PurchaseSteps& Current();
  static void At(std::string_view step);
};

}  // namespace Tovrik
