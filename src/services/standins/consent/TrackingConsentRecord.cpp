/*
 * Reaches the record through ProcessSingleton, so separate callers count into one object.
 */
#include "src/services/standins/consent/TrackingConsentRecord.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

TrackingConsentRecord& TrackingConsentRecord::Current() {
  return core::ProcessSingleton<TrackingConsentRecord>::Get();
}

}  // namespace Tovrik
