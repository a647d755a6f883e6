/*
 * One process-wide instance shares ownership of the mode services; setting a null pointer leaves
 * services() throwing, just as if nothing had been set.
 */
#include "src/modes/runner/tallyhorde/TallyhordeContext.h"

#include <stdexcept>

#include "src/core/ProcessSingleton.h"

TallyhordeContext& TallyhordeContext::Current() {
  return core::ProcessSingleton<TallyhordeContext>::Get();
}

Tovrik::ModeServices& TallyhordeContext::services() const {
  if (!services_) throw std::logic_error("the crowd runner's mode services are not set");
  return *services_;
}

void TallyhordeContext::SetServices(std::shared_ptr<Tovrik::ModeServices> services) {
  services_ = std::move(services);
}
