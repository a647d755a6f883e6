// The catalogue the shop installs for the purchase service: the whole store catalogue in its order,
// lookups by store id and by key, and the default grant of a store id.
#include <gtest/gtest.h>

#include "core/CoreRun.h"
#include "src/services/purchases/IAPCatalogue.h"
#include "src/shop/ShopSetup.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/catalogue/InAppUnit.h"

namespace {

class ShopCatalogueTest : public shelltest::CoreRun {
 protected:
  void SetUp() override {
    CoreRun::SetUp();
    ShopSetup::Register();
  }
  static Tovrik::IAPCataloguePort& Catalogue() { return Tovrik::IAPCatalogue::Current(); }
};

TEST_F(ShopCatalogueTest, ListsTheWholeCatalogueInItsOrder) {
  const auto& units = InAppUnit::GetAllInAppUnits();
  const auto& products = Catalogue().Products();
  ASSERT_EQ(products.size(), units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE(units[i]->inAppName);
    EXPECT_EQ(products[i]->inAppName, units[i]->inAppName);
    EXPECT_EQ(products[i]->identifier, units[i]->identifier);
    EXPECT_EQ(products[i]->strDisplayName, units[i]->strDisplayName);
    EXPECT_EQ(products[i]->price_current, units[i]->price_current);
    EXPECT_EQ(products[i]->amount_current, units[i]->amount_current);
    EXPECT_EQ(products[i]->product_type, units[i]->product_type);
  }
  EXPECT_EQ(&Catalogue().Products(), &products);
}

TEST_F(ShopCatalogueTest, LooksProductsUpAndGrantsWhatTheFirstOfAStoreIdSells) {
  // coins02 is sold under coins1's store id; the store id stands for the first of them.
  const auto coins1 = InAppUnit::LoadInAppForIdentifier("coins1");
  EXPECT_EQ(Catalogue().FindByIdentifier(coins1->identifier)->inAppName, "coins1");
  EXPECT_EQ(Catalogue().FindByKey("coins02")->inAppName, "coins02");
  EXPECT_EQ(Catalogue().GrantOf(coins1->identifier), InAppGrant::Of(*coins1));
  const auto chest1 = InAppUnit::LoadInAppForIdentifier("chest1");
  EXPECT_EQ(Catalogue().GrantOf(chest1->identifier), InAppGrant::Of(*chest1));

  EXPECT_FALSE(Catalogue().FindByIdentifier("com.deepfin.game.bucks9.99"));
  EXPECT_FALSE(Catalogue().FindByKey("bucks9"));
  EXPECT_TRUE(Catalogue().GrantOf("com.deepfin.game.bucks9.99").Empty());
}

}  // namespace
