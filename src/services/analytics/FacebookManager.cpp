#include "src/services/analytics/FacebookManager.h"

#include "engine/core/Process.h"

namespace Tovrik {

FacebookManager& FacebookManager::GetInstance() {
  return engine::Process::Current().Get<FacebookManager>();
}

}  // namespace Tovrik
