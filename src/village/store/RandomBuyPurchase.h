#pragma once

#include <memory>

class ProductData;

// The random buy's purchase: a fixed price in coins for one creature. The payment, the owned row
// and the fighter row reach the player file in one transaction, so a crash or a failed write leaves
// either the whole purchase or nothing.
class RandomBuyPurchase {
 public:
  // The creature made, or null (nothing charged) when the coins do not cover the price, the id is
  // not in the catalogue or a write failed.
  static std::shared_ptr<ProductData> Buy(int productId, int price);
};
