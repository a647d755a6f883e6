/*
 * Gives access to the one context of the process; services() throws instead of dereferencing an
 * empty pointer.
 */
#include "src/modes/runner/hatchswitch/SwapContext.h"

#include <stdexcept>

#include "src/core/ProcessSingleton.h"

namespace Beatlaw {

SwapContext& SwapContext::Current() {
  return core::ProcessSingleton<SwapContext>::Get();
}

Tovrik::ModeServices& SwapContext::services() const {
  if (!services_) throw std::logic_error("the creature-swap game's mode services are not set");
  return *services_;
}

}  // namespace Beatlaw
