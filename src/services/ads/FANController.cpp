#include "src/services/ads/FANController.h"

#include "engine/core/Process.h"

namespace Tovrik {

FANController& FANController::GetInstance() {
  return engine::Process::Current().Get<FANController>();
}

}  // namespace Tovrik
