#include "src/services/purchases/PurchaseSteps.h"

#include "engine/core/Process.h"

namespace Tovrik {

PurchaseSteps& PurchaseSteps::Current() {
  return engine::Process::Current().Get<PurchaseSteps>();
}

void PurchaseSteps::At(std::string_view step) {
  if (auto& hook = Current().step) hook(step);
}

}  // namespace Tovrik
