#include "src/services/loader/LoaderSteps.h"

#include "engine/core/Process.h"

namespace Tovrik {

LoaderSteps& LoaderSteps::Current() {
  return engine::Process::Current().Get<LoaderSteps>();
}

}  // namespace Tovrik
