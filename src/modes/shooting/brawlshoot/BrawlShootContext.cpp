/*
 * Holds the match's mode services as shared state, which must be set before the first read.
 */
#include "src/modes/shooting/brawlshoot/BrawlShootContext.h"

#include <stdexcept>

#include "src/core/ProcessSingleton.h"

namespace Stillfire {

BrawlShootContext& BrawlShootContext::Current() {
  return core::ProcessSingleton<BrawlShootContext>::Get();
}

Tovrik::ModeServices& BrawlShootContext::services() const {
  // Throwing here names the skipped registration instead of dereferencing a null pointer.
  if (!services_)
    throw std::logic_error("the BrawlShoot match has no mode services (BrawlShootSetup::Register)");
  return *services_;
}

void BrawlShootContext::SetServices(std::shared_ptr<Tovrik::ModeServices> services) {
  services_ = std::move(services);
}

}  // namespace Stillfire
