/*
 * Raises an owned creature by a level or a tier and charges the wallet for it. The paid LevelUp
 * and Evolve first check data and funds, then hand the price and the change to PayAndApply, which
 * runs both in one database transaction and restores the objects in memory if anything throws.
 * AddLevel is the shared last step, since an evolve also grants one level. OfferFor and OfferPrice
 * only read, and tell a screen which action fits and what it costs.
 */
#include "src/village/rules/LevelUpEvolve.h"

#include <spdlog/spdlog.h>

#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourceList.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/ports/HubServices.h"

namespace {
constexpr int kEvolutionMaterial = 4;  // the entry whose amount an evolve costs

// What a rule changes, put back in memory when its write does not reach the file.
struct Snapshot {
  // Copies the rows by value and dereferences both pointers, so Usable must have been checked
  // before a snapshot is taken.
  explicit Snapshot(const ProductData& p)
      : product(*p.myProduct), fighter(*p.myFighter), price(p.strFighterUpdatePrice) {}
  void Restore(ProductData& p) const {
    *p.myProduct = product;
    *p.myFighter = fighter;
    p.strFighterUpdatePrice = price;
    p.SetUpdateInfo();
    // The payment may already have changed the wallet in memory, so it is loaded again along with
    // the creature's restored rows.
    ResourcesData::sharedManager().LoadData();
  }
  DBMyProduct product;
  DBMyFighter fighter;
  std::string price;
};

bool Usable(const ProductData& p) {
  return p.myProduct && p.myFighter && p.productInfo;
}

// Pays `price` and applies `change` in one transaction; false (nothing changed) on a failure.
bool PayAndApply(ProductData& p, const std::string& price, const std::function<void()>& change) {
  const Snapshot before(p);
  try {
    db::Transaction tx(DatabaseManager::Player());
    // A refused payment is thrown so that it takes the same way out as a failed write. The
    // transaction object is destroyed before the handler runs, so Restore reloads the wallet after
    // the transaction has ended.
    if (!ResourcesData::sharedManager().AddResourceToBuy(price))
      throw std::runtime_error("the price was not paid");
    change();
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[village] creature {} not raised: {}", p.myProduct->productid, e.what());
    before.Restore(p);
    return false;
  }
  return true;
}

// Raises the level on both the owned-creature row and the fighter row, which have to stay in step,
// and adds the gains of the current fighterUpdateInfo. That pointer must be set; both callers
// check it. The price is renewed last, once the new level is in place.
void AddLevel(ProductData& p) {
  p.myProduct->my_level += 1;
  p.myProduct->UpdateDatabase();
  auto& f = *p.myFighter;
  f.fighter_level += 1;
  const auto& u = *p.fighterUpdateInfo;
  f.power += u.power;
  f.health += u.health;
  f.attack += u.attack;
  f.defence += u.defence;
  f.speed += u.speed;
  f.UpdateDatabase();
  p.setFighterUpdatePrice();
}
}  // namespace

LevelUpEvolve& LevelUpEvolve::getInstance() {
  return core::ProcessSingleton<LevelUpEvolve>::Get();
}

LevelUpEvolve::Offer LevelUpEvolve::OfferFor(const ProductData& p) {
  if (!Usable(p) || !p.fighterEvolveInfo) return Offer::Max;
  // With a level cap of 10, level 9 offers a level-up. At level 10 the tier decides: tier 1 of 3
  // offers an evolve, tier 3 of 3 nothing more.
  if (p.myProduct->my_level < p.fighterEvolveInfo->level_capacity) return Offer::LevelUp;
  if (p.myProduct->my_tier < p.productInfo->tier) return Offer::Evolve;
  return Offer::Max;
}

int LevelUpEvolve::OfferPrice(const ProductData& p) {
  switch (OfferFor(p)) {
    case Offer::LevelUp:
      return ResourcesData::GetAmountResource(p.strFighterUpdatePrice, 1);
    case Offer::Evolve: {
      const auto next = DBFighterEvolve::Create(p.myProduct->my_tier + 1, p.productInfo->rarity);
      // Uses the same EvolveCharge as the payment in Evolve, so the price shown and the price
      // taken cannot drift apart.
      return ResourcesData::GetAmountResource(
          EvolveCharge(next ? next->evolve_price.value_or("") : ""), 1);
    }
    case Offer::Max:
      break;
  }
  return 0;
}

// Entries that parse to (1, 300) and (4, 300) give "1,300": the amount comes from resource 4 but
// is charged as resource 1. Entries that do not parse to exactly one pair are passed over.
std::string LevelUpEvolve::EvolveCharge(const std::string& evolvePrice) {
  std::string charge;
  for (const auto& entry : AppDelegate::ComponentsSeparatedByString(evolvePrice, ";")) {
    const auto list = ResourceList::Parse(entry);
    if (list && list->size() == 1 && list->front().first == kEvolutionMaterial)
      charge = "1," + std::to_string(list->front().second);
  }
  return charge;
}

void LevelUpEvolve::LevelUp(ProductData& productData, const Callback& LevelUpSuccess) {
  // A copy is needed because AddLevel renews strFighterUpdatePrice while the payment is still in
  // progress.
  const std::string price = productData.strFighterUpdatePrice;
  ResourcesData& wallet = ResourcesData::sharedManager();
  if (!Usable(productData) || !productData.fighterUpdateInfo || price.empty() ||
      !wallet.CheckResourceAvailable(price, false)) {
    if (LevelUpSuccess) LevelUpSuccess(false);
    return;
  }
  if (!PayAndApply(productData, price, [&productData] { AddLevel(productData); })) {
    if (LevelUpSuccess) LevelUpSuccess(false);
    return;
  }
  // Logged only after the commit, so a level-up that was rolled back leaves no event.
  HubServices::Current().LogEvent("LevelUp");
  if (LevelUpSuccess) LevelUpSuccess(true);
}

void LevelUpEvolve::Evolve(ProductData& productData, const Callback& EvolveSuccess) {
  if (!Usable(productData)) {
    if (EvolveSuccess) EvolveSuccess(false);
    return;
  }
  const auto next =
      DBFighterEvolve::Create(productData.myProduct->my_tier + 1, productData.productInfo->rarity);
  const std::string charge = EvolveCharge(next ? next->evolve_price.value_or("") : "");
  if (charge.empty()) {
    // A tier without a price of evolution material cannot be evolved into.
    spdlog::warn("[village] creature {} has no evolve price for tier {}",
                 productData.productInfo->productid, productData.myProduct->my_tier + 1);
    if (EvolveSuccess) EvolveSuccess(false);
    return;
  }
  if (!ResourcesData::sharedManager().CheckResourceAvailable(charge, false)) {
    if (EvolveSuccess) EvolveSuccess(false);
    return;
  }
  // The captured references stay valid because PayAndApply runs the function before it returns.
  // next cannot be null here, since a missing row would have left the charge empty.
  const bool done = PayAndApply(productData, charge, [&productData, &next] {
    Evolve(*next, productData);
    evolveUpdate(productData);
  });
  if (!done) {
    if (EvolveSuccess) EvolveSuccess(false);
    return;
  }
  HubServices::Current().LogEvent("Evolve");
  if (EvolveSuccess) EvolveSuccess(true);
}

void LevelUpEvolve::Evolve(const DBFighterEvolve& next, ProductData& productData) {
  if (!Usable(productData)) return;
  productData.myProduct->my_tier += 1;
  productData.myProduct->UpdateDatabase();
  auto& f = *productData.myFighter;
  f.power += next.power;
  f.health += next.health;
  f.attack += next.attack;
  f.defence += next.defence;
  f.speed += next.speed;
  f.UpdateDatabase();
  // Refreshes the update info for the new tier before evolveUpdate reads fighterUpdateInfo for the
  // free level.
  productData.SetUpdateInfo();
}

void LevelUpEvolve::evolveUpdate(ProductData& productData) {
  if (!Usable(productData)) return;
  // Returning normally lets the surrounding transaction commit, so the evolve still counts as
  // done, with the tier raised but no extra level.
  if (!productData.fighterUpdateInfo) {
    spdlog::info("empty");
    return;
  }
  AddLevel(productData);
}
