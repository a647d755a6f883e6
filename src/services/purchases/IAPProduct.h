#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

// What the purchase service reads of one product of the store catalogue, which the shop holds: the
// store identifier it is bought under, its catalogue key, its display name and current price text,
// its content as a resource list ("3,95;1,950") and its kind for the store. Products are shared and
// read only.
struct IAPProduct {
  using Ptr = std::shared_ptr<const IAPProduct>;
  using List = std::vector<Ptr>;

  std::string inAppName;
  std::string identifier;
  std::string strDisplayName;
  std::string price_current;
  std::string amount_current;
  std::uint8_t product_type = 1;  // 1 consumable, 2 non-consumable, 3 subscription
};

}  // namespace Tovrik
