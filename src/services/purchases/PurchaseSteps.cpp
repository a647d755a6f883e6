/*
 * Passes a purchase step's name to the current run's hook, synchronously and before At returns.
 */
#include "src/services/purchases/PurchaseSteps.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

PurchaseSteps& PurchaseSteps::Current() {
  return core::ProcessSingleton<PurchaseSteps>::Get();
}

void PurchaseSteps::At(std::string_view step) {
  if (auto& hook = Current().step) hook(step);
}

}  // namespace Tovrik
