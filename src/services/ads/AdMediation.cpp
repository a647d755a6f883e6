/*
 * Keeps the run's mediation service in a per-process holder and creates the local one on a request
 * that finds the holder empty.
 */
#include "src/services/ads/AdMediation.h"

#include "src/core/ProcessSingleton.h"
#include "src/services/standins/ads/LocalAdMediation.h"

namespace Tovrik {
namespace {

struct Holder {
  std::shared_ptr<IAdMediation> service;
};

}  // namespace

IAdMediation& AdMediation::Current() {
  Holder& holder = core::ProcessSingleton<Holder>::Get();
  if (!holder.service) holder.service = std::make_shared<LocalAdMediation>();
  return *holder.service;
}

void AdMediation::Install(std::shared_ptr<IAdMediation> service) {
  // The holder gives up its share of the old service, so a reference from an earlier Current call
  // must not be kept across this.
  core::ProcessSingleton<Holder>::Get().service = std::move(service);
}

}  // namespace Tovrik
