#pragma once

#include <memory>

#include "src/services/purchases/IAPCataloguePort.h"

namespace Tovrik {

// The run's store catalogue as the purchase service sees it: the null catalogue until the shop
// installs its own at start-up with Set (nullptr puts the null one back).
class IAPCatalogue {
 public:
  IAPCatalogue();
  static IAPCataloguePort& Current();
  static void Set(std::shared_ptr<IAPCataloguePort> port);

 private:
  std::shared_ptr<IAPCataloguePort> port_;
};

}  // namespace Tovrik
