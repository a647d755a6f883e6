/*
 * Hands out the one settings object that the process singleton keeps for the run.
 */
#include "src/services/crosspromo/CrossPromoSettings.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

CrossPromoSettings& CrossPromoSettings::Current() {
  return core::ProcessSingleton<CrossPromoSettings>::Get();
}

}  // namespace Tovrik
