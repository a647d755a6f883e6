#pragma once

#include <vector>

namespace Longsight {

// The species of the hunted creatures the player has killed, each once, in the order of their first
// kill. It lasts for the run of the app; nothing saves it.
class MyProductList {
 public:
  void StoreProductId(int productId);
  const std::vector<int>& allMyProductId() const { return allMyProductId_; }

 private:
  std::vector<int> allMyProductId_;
};

}  // namespace Longsight
