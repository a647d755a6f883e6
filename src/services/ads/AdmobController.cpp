/*
 * Gives access to the controller's one instance per process, held by ProcessSingleton.
 */
#include "src/services/ads/AdmobController.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

AdmobController& AdmobController::GetInstance() {
  return core::ProcessSingleton<AdmobController>::Get();
}

}  // namespace Tovrik
