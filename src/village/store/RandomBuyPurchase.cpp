/*
 * Buys one creature for coins, as a single step in the player database. Buy first turns away what
 * cannot succeed, then pays and creates the creature inside one transaction, and at the end brings
 * the in-memory data back in line if nothing was committed.
 */
#include "src/village/store/RandomBuyPurchase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <spdlog/spdlog.h>

#include <string>

#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/resources/ResourcesData.h"

namespace {
constexpr int kCoins = 1;
}  // namespace

std::shared_ptr<ProductData> RandomBuyPurchase::Buy(int productId, int price) {
  auto& wallet = ResourcesData::sharedManager();
  const std::string charge = std::to_string(kCoins) + "," + std::to_string(price);
  // A negative price is refused first, as it would otherwise reach the wallet as a negative
  // charge.
  if (price < 0 || !wallet.CheckResourceAvailable(charge, false)) return nullptr;
  if (!DBProductInfo::FindProductInfo(productId)) {
    spdlog::error("[store] creature {} is not in the catalogue; nothing bought", productId);
    return nullptr;
  }
  // Declared outside the try block because the clean-up below must know whether a creature was
  // made before the failure.
  std::shared_ptr<ProductData> created;
  bool committed = false;
  try {
    // Leaving this block without Commit, by a refused payment, a null creature or an exception,
    // undoes both writes.
    db::Transaction tx(DatabaseManager::Player());
    if (wallet.AddResourceToBuy(charge)) {
      if (const auto& step = ProductHooks::Current().writeStep) step("paid");
      created = ProductData::CreateProductInDatabase(productId, false, 1, "");
      if (created) {
        tx.Commit();
        committed = true;
      }
    }
  } catch (const SQLite::Exception& e) {
    spdlog::error("[store] random buy of creature {} not saved: {}", productId, e.what());
  }
  if (committed) return created;
  // The payment (and a creature written inside) was rolled back: memory follows the file.
  wallet.LoadData();
  // Needed when the creature was made but the commit failed.
  if (created) ProductData::ReloadProductData();
  return nullptr;
}
