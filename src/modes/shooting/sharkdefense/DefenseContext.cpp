/*
 * Holds the battle's services in one object per process; SetServices shares ownership and replaces
 * any earlier ones, and services() throws while the pointer is null.
 */
#include "src/modes/shooting/sharkdefense/DefenseContext.h"

#include <stdexcept>

#include "src/core/ProcessSingleton.h"

namespace wall_keep {

DefenseContext& DefenseContext::Current() {
  return core::ProcessSingleton<DefenseContext>::Get();
}

Tovrik::ModeServices& DefenseContext::services() const {
  if (!services_)
    throw std::logic_error("the SharkDefense battle has no mode services (DefenseSetup::Register)");
  return *services_;
}

void DefenseContext::SetServices(std::shared_ptr<Tovrik::ModeServices> services) {
  services_ = std::move(services);
}

}  // namespace wall_keep
