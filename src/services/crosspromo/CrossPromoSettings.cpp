#include "src/services/crosspromo/CrossPromoSettings.h"

#include "engine/core/Process.h"

namespace Tovrik {

CrossPromoSettings& CrossPromoSettings::Current() {
  return engine::Process::Current().Get<CrossPromoSettings>();
}

}  // namespace Tovrik
