/*
 * Keeps the two service sets of the run in one object per process and hands them out by reference.
 * SetServices has to come before either getter, since each throws while its own set is null.
 */
#include "src/modes/runner/fishrun/RunnerContext.h"

#include <stdexcept>

#include "src/core/ProcessSingleton.h"

namespace Quakestride {

RunnerContext& RunnerContext::Current() {
  return core::ProcessSingleton<RunnerContext>::Get();
}

Tovrik::ModeServices& RunnerContext::services() const {
  if (!services_) throw std::logic_error("the runner's mode services are not set");
  return *services_;
}

FishRunServices& RunnerContext::fishRunServices() const {
  if (!fishRunServices_) throw std::logic_error("the runner's own services are not set");
  return *fishRunServices_;
}

// A second call replaces both sets and gives up this context's share of the old ones, so
// references taken earlier may dangle.
void RunnerContext::SetServices(std::shared_ptr<Tovrik::ModeServices> services,
                                std::shared_ptr<FishRunServices> fishRunServices) {
  services_ = std::move(services);
  fishRunServices_ = std::move(fishRunServices);
}

}  // namespace Quakestride
