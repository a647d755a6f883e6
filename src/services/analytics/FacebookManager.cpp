/*
 * Gives access to the run's single FacebookManager, held by ProcessSingleton.
 */
#include "src/services/analytics/FacebookManager.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

FacebookManager& FacebookManager::GetInstance() {
  return core::ProcessSingleton<FacebookManager>::Get();
}

}  // namespace Tovrik
