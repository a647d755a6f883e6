/*
 * Gives access to the run's single IrnSrcController, held by ProcessSingleton.
 */
#include "src/services/ads/IrnSrcController.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

IrnSrcController& IrnSrcController::GetInstance() {
  return core::ProcessSingleton<IrnSrcController>::Get();
}

}  // namespace Tovrik
