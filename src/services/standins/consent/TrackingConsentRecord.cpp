#include "src/services/standins/consent/TrackingConsentRecord.h"

#include "engine/core/Process.h"

namespace Tovrik {

TrackingConsentRecord& TrackingConsentRecord::Current() {
  return engine::Process::Current().Get<TrackingConsentRecord>();
}

}  // namespace Tovrik
