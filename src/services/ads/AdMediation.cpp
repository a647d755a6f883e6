#include "src/services/ads/AdMediation.h"

#include "engine/core/Process.h"
#include "src/services/standins/ads/LocalAdMediation.h"

namespace Tovrik {
namespace {

struct Holder {
  std::shared_ptr<IAdMediation> service;
};

}  // namespace

IAdMediation& AdMediation::Current() {
  Holder& holder = engine::Process::Current().Get<Holder>();
  if (!holder.service) holder.service = std::make_shared<LocalAdMediation>();
  return *holder.service;
}

void AdMediation::Install(std::shared_ptr<IAdMediation> service) {
  engine::Process::Current().Get<Holder>().service = std::move(service);
}

}  // namespace Tovrik
