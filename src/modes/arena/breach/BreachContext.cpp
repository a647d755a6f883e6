/*
 * Lends out two shared service sets from one process-wide object: SetServices fills both pointers,
 * and each accessor checks its own before dereferencing it.
 */
#include "src/modes/arena/breach/BreachContext.h"

#include <stdexcept>

#include "src/core/ProcessSingleton.h"

namespace Reefgulp {

BreachContext& BreachContext::Current() {
  return core::ProcessSingleton<BreachContext>::Get();
}

Tovrik::ModeServices& BreachContext::services() const {
  if (!services_) throw std::logic_error("Breach: the mode services are not set");
  return *services_;
}

BreachServices& BreachContext::breachServices() const {
  if (!breachServices_) throw std::logic_error("Breach: the Breach services are not set");
  return *breachServices_;
}

// Replacing the pointers drops the context's share in the old services, so a reference taken
// earlier may dangle.
void BreachContext::SetServices(std::shared_ptr<Tovrik::ModeServices> services,
                                std::shared_ptr<BreachServices> breachServices) {
  services_ = std::move(services);
  breachServices_ = std::move(breachServices);
}

}  // namespace Reefgulp
