/*
 * Gives access to the run's shared hooks and guards two of them, since calling an empty
 * std::function throws.
 */
#include "src/shell/ports/HubServices.h"

#include "src/core/ProcessSingleton.h"

HubServices& HubServices::Current() {
  return core::ProcessSingleton<HubServices>::Get();
}

void HubServices::LogEvent(const std::string& event) const {
  if (logAnalyticsEvent) logAnalyticsEvent(event);
}

void HubServices::StopCrossPromo() const {
  if (stopCrossPromoMiniVideo) stopCrossPromoMiniVideo();
}
