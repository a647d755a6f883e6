#include "src/services/ads/AdmobController.h"

#include "engine/core/Process.h"

namespace Tovrik {

AdmobController& AdmobController::GetInstance() {
  return engine::Process::Current().Get<AdmobController>();
}

}  // namespace Tovrik
