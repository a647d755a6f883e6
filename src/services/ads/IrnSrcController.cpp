#include "src/services/ads/IrnSrcController.h"

#include "engine/core/Process.h"

namespace Tovrik {

IrnSrcController& IrnSrcController::GetInstance() {
  return engine::Process::Current().Get<IrnSrcController>();
}

}  // namespace Tovrik
