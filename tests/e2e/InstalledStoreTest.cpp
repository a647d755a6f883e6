// The purchase service of the installed game sells the shop's catalogue: the app installs it, the
// start-up overlay registers it with the store, and a product's price comes from it.
#include <gtest/gtest.h>

#include "src/services/purchases/IAPCatalogue.h"
#include "src/services/purchases/IAPManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

TEST(InstalledStore, SellsTheShopCatalogue) {
  testsupport::TempDir dir{"deepfin-e2e-store"};
  e2e::GameRun game{dir.path() / "data"};
  game.Start();
  const auto& catalogue = Tovrik::IAPCatalogue::Current();
  EXPECT_EQ(dynamic_cast<const Tovrik::NullIAPCataloguePort*>(&catalogue), nullptr);
  game.Advance(4.5f);  // the start-up overlay initialises the purchase service
  auto& iap = Tovrik::IAPManager::GetInstance();
  ASSERT_TRUE(Tovrik::IAPManager::IsInitialized());
  EXPECT_EQ(iap.GetAllInAppUnit().size(), 29u);
  const auto coins1 = iap.GetAllInAppUnit().front();
  EXPECT_EQ(coins1->inAppName, "coins1");
  EXPECT_EQ(iap.GetLocalizedPriceString(coins1->identifier), "$1.99");
}

}  // namespace
