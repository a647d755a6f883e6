/*
 * Keeps the run's one catalogue port in a process singleton; the pointer is never null, so Current
 * can dereference it before, between and after calls to Set.
 */
#include "src/services/purchases/IAPCatalogue.h"

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

IAPCatalogue::IAPCatalogue() : port_(std::make_shared<NullIAPCataloguePort>()) {}

IAPCataloguePort& IAPCatalogue::Current() {
  return *core::ProcessSingleton<IAPCatalogue>::Get().port_;
}

void IAPCatalogue::Set(std::shared_ptr<IAPCataloguePort> port) {
  auto& self = core::ProcessSingleton<IAPCatalogue>::Get();
  self.port_ = port ? std::move(port) : std::make_shared<NullIAPCataloguePort>();
}

}  // namespace Tovrik
