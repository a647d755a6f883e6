/*
 * Gives access to the run's single FANController, held by ProcessSingleton.
 */
#include "src/services/ads/FANController.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

FANController& FANController::GetInstance() {
  return core::ProcessSingleton<FANController>::Get();
}

}  // namespace Tovrik
