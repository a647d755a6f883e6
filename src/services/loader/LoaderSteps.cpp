/*
 * Hands out one shared step table per run through ProcessSingleton.
 */
#include "src/services/loader/LoaderSteps.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

LoaderSteps& LoaderSteps::Current() {
  return core::ProcessSingleton<LoaderSteps>::Get();
}

}  // namespace Tovrik
