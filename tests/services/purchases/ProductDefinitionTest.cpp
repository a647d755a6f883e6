// The built-in product definitions describe the same products as the store catalogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "services/purchases/PurchaseRun.h"
#include "src/services/purchases/IAPProductDefinition.h"

namespace {

using ProductDefinitionTest = purchasetest::PurchaseRun;

// The table's own keys differ from the catalogue's ("coin1" against "coins1"), so products are
// paired by hand and then compared field by field.
TEST_F(ProductDefinitionTest, FourProductsWithTheCatalogueStoreIdsAndPrices) {
  const std::string appId = engine::Process::Current().platform().AppId();
  const auto table = Tovrik::IAPProductDefinition::BuiltInTable(appId);
  std::vector<std::string> keys;
  for (const auto& product : table) keys.push_back(product.catalogueKey);
  // Checks the order too, because the pairs below are matched to the table by position.
  EXPECT_EQ(keys, (std::vector<std::string>{"noads", "coin1", "coin2", "coin3"}));
  // Each matches the catalogue product of the same store id.
  const std::pair<const char*, const char*> sameAs[] = {
      {"noads", "noads"}, {"coin1", "coins1"}, {"coin2", "coins2"}, {"coin3", "coins3"}};
  // A product added to the table needs its pair at the same position in sameAs, which the loop
  // indexes up to the table's size.
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(sameAs[i].first);
    const auto unit = InAppUnit::LoadInAppForIdentifier(sameAs[i].second);
    EXPECT_EQ(table[i].storeId, unit->identifier);
    EXPECT_EQ(table[i].displayName, unit->strDisplayName);
    EXPECT_EQ(table[i].usPrice, unit->price_current);
    EXPECT_EQ(table[i].productKind, unit->product_type);
    EXPECT_EQ(table[i].sortOrder, unit->sort_order);
  }
}

}  // namespace
