/*
 * Gives the chase one process-wide place for its mode services: SetServices takes a share in their
 * ownership, and services() lends a reference without passing on any share.
 */
#include "src/modes/shooting/submarine/SubmarineContext.h"

#include <stdexcept>

#include "src/core/ProcessSingleton.h"

namespace Dunetrail {

SubmarineContext& SubmarineContext::Current() {
  return core::ProcessSingleton<SubmarineContext>::Get();
}

Tovrik::ModeServices& SubmarineContext::services() const {
  if (!services_)
    throw std::logic_error("the Submarine chase has no mode services (SubmarineSetup::Register)");
  return *services_;
}

void SubmarineContext::SetServices(std::shared_ptr<Tovrik::ModeServices> services) {
  services_ = std::move(services);
}

}  // namespace Dunetrail
