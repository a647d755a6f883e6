#include "src/shell/ports/HubServices.h"

#include "engine/core/Process.h"

HubServices& HubServices::Current() {
  return engine::Process::Current().Get<HubServices>();
}

void HubServices::LogEvent(const std::string& event) const {
  if (logAnalyticsEvent) logAnalyticsEvent(event);
}

void HubServices::StopCrossPromo() const {
  if (stopCrossPromoMiniVideo) stopCrossPromoMiniVideo();
}

void HubServices::RemoveSmallAdPanel() const {
  if (removeSmallAdPanel) removeSmallAdPanel();
}
