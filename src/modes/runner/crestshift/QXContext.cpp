/*
 * Hands out the one context of the process and makes reading its services throw until a non-null
 * pointer is set.
 */
#include "src/modes/runner/crestshift/QXContext.h"

#include <stdexcept>

#include "src/core/ProcessSingleton.h"

namespace Quakestride {

QXContext& QXContext::Current() {
  return core::ProcessSingleton<QXContext>::Get();
}

Tovrik::ModeServices& QXContext::services() const {
  if (!services_) throw std::logic_error("the transform runner's mode services are not set");
  return *services_;
}

}  // namespace Quakestride
