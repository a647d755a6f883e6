#include "src/services/purchases/IAPProductDefinition.h"

namespace Tovrik {

std::vector<IAPProductDefinition> IAPProductDefinition::BuiltInTable(const std::string& appId) {
  // The same products as the catalogue's ad removal and its first three coin packs.
  std::vector<IAPProductDefinition> table = {
      {"Block Ad", "2.99", 0, "noads", "2.99", 0, 301, true, "noads", 2, ""},
      {"Sack of Coins", "1.99", 300, "coins", "1.99", 300, 60, false, "coin1", 1, ""},
      {"Pocketful of Coins", "4.99", 900, "coins", "4.99", 900, 55, true, "coin2", 1, ""},
      {"Stack of Coins", "9.99", 2100, "coins", "9.99", 2100, 50, true, "coin3", 1, ""},
  };
  for (auto& product : table) product.storeId = appId + "." + product.category + product.usPrice;
  return table;
}

}  // namespace Tovrik
