/*
 * Searches the whole list before each append, which keeps ids unique in first-kill order.
 */
#include "src/modes/shooting/sniper/MyProductList.h"

#include <algorithm>

namespace Longsight {

void MyProductList::StoreProductId(int productId) {
  if (std::find(allMyProductId_.begin(), allMyProductId_.end(), productId) ==
      allMyProductId_.end()) {
    allMyProductId_.push_back(productId);
  }
}

}  // namespace Longsight
