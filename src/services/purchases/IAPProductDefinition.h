#pragma once

#include <string>
#include <vector>

namespace Tovrik {

// A product described the way the store consoles list it. The game sells from the store catalogue
// (InAppUnit) only; this record and its built-in table of four products ("noads", "coin1",
// "coin2", "coin3") are kept for tools that list products for a console, and no operation of the
// game reads them.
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

  // The built-in table, its store ids formed as the catalogue forms them: the app identifier
  // `appId`, ".", the category and the price.
  static std::vector<IAPProductDefinition> BuiltInTable(const std::string& appId);
};

}  // namespace Tovrik
