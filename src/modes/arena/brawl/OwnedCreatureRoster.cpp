/*
 * Answers questions about the player's creatures from AppDelegate's product list and the current
 * selection, keeping no state of its own. A product counts as owned when its myProduct is set.
 */
#include "src/modes/arena/brawl/OwnedCreatureRoster.h"

#include <algorithm>

#include "src/core/AppDelegate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/ProductData.h"

namespace Tidebrawl {

int OwnedCreatureRoster::GetMaxProductLevel() const {
  // Stays 0 when nothing is owned, whereas the running level falls back to 1.
  int best = 0;
  for (const auto& model : AppDelegate::sharedManager().allProductData)
    if (model && model->myProduct) best = std::max(best, model->myProduct->my_level);
  return best;
}

int OwnedCreatureRoster::GetRunningProductLevel() const {
  const auto selected = ProductData::GetSelectedProductData();
  return selected && selected->myProduct ? selected->myProduct->my_level : 1;
}

int OwnedCreatureRoster::GetRunningProductId() const {
  const auto selected = ProductData::GetSelectedProductData();
  return selected && selected->myProduct ? selected->myProduct->productid : 2808;
}

}  // namespace Tidebrawl
