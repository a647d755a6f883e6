#pragma once

#include <string>

namespace Tovrik {

// A product described the way the store consoles list it. The game sells from the store catalogue
// (InAppUnit) only; this record is kept for tools that export products to a console, and no
// built-in table of it is shipped.
struct IAPProductDefinition {
  std::string displayName;
  std::string usPrice;
  int quantity = 0;
  std::string category;
  std::string oldPrice;
  int oldQuantity = 0;
  int sortOrder = 0;
  bool active = false;
  std::string catalogueKey;
  int productKind = 1;  // 1 consumable, 2 non-consumable, 3 subscription
  std::string storeId;
};

}  // namespace Tovrik
