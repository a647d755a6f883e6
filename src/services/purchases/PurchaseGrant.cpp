/*
 * Reads one resource's amount from the grant's list through ResourcesData.
 */
#include "src/services/purchases/PurchaseGrant.h"

#include "src/data/resources/ResourcesData.h"

namespace Tovrik {

int PurchaseGrant::Amount(int resid) const {
  return ResourcesData::GetAmountResource(resources, resid);
}

}  // namespace Tovrik
