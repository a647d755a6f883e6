/*
 * Turns a catalogue product into the resources, creature and flag it gives, and then writes them
 * to the player's data. Build selects from the typed amount by matching parts of the resource
 * type, and Of and WithBucks differ only in whether a chest keeps its bucks. Credit applies the
 * result and reports the new creature, which ShowOnHub can then place on the home hub.
 */
#include "src/shop/catalogue/InAppGrant.h"

#include <spdlog/spdlog.h>

#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/resources/ResourceIndex.h"
#include "src/data/resources/ResourceList.h"
#include "src/data/resources/ResourcesData.h"

namespace {

constexpr int kMainTeam = 1;

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The ";"-separated pairs of a typed amount.
std::vector<std::string> Pairs(const InAppUnit& unit) {
  return InAppUnit::ComponentsSeparatedByString(unit.amount_current, ";");
}

std::string Join(const std::vector<std::string>& pairs) {
  std::string joined;
  for (const auto& pair : pairs) {
    if (!joined.empty()) joined += ";";
    joined += pair;
  }
  return joined;
}

InAppGrant Build(const InAppUnit& unit, bool chestBucks) {
  InAppGrant grant;
  grant.inAppName = unit.inAppName;
  const auto pairs = Pairs(unit);
  const std::string& type = unit.resource_type;
  // Tested first and returned at once, so the typed amount of such a product is never credited.
  if (Contains(type, "noads")) {
    grant.noAds = true;
    return grant;
  }
  // Matching by substring lets types such as "pack.a" and "chest.a" follow the same rule. For
  // "3,95;1,950;3,0" a chest gives "1,950" from Of and "3,95;1,950" from WithBucks; a pack keeps
  // both pairs either way.
  if (Contains(type, "pack") || Contains(type, "chest")) {
    const bool withBucks = Contains(type, "pack") || chestBucks;
    std::vector<std::string> given;
    if (withBucks && !pairs.empty()) given.push_back(pairs[0]);
    if (pairs.size() > 1) given.push_back(pairs[1]);
    grant.resources = Join(given);
    grant.creatureId = unit.in_app_product;
    return grant;
  }
  if (!pairs.empty()) grant.resources = pairs[0];
  return grant;
}

}  // namespace

InAppGrant InAppGrant::Of(const InAppUnit& unit) {
  return Build(unit, false);
}

InAppGrant InAppGrant::WithBucks(const InAppUnit& unit) {
  return Build(unit, true);
}

std::optional<InAppGrant::Credited> InAppGrant::Credit() const {
  Credited credited;
  if (!resources.empty()) {
    if (!ResourceList::ParseOrLog(resources, "purchase grant")) {
      // Logged by the parser; the rest of the grant still goes through.
    } else if (!ResourcesData::sharedManager().AddResource(resources)) {
      // A failed write ends the credit, unlike a list that does not parse.
      return std::nullopt;
    }
  }
  if (creatureId > 0) {
    if (!DBProductInfo::FindProductInfo(creatureId)) {
      spdlog::error("[shop] purchase of {}: creature {} is not in the catalogue; left out",
                    inAppName, creatureId);
    } else {
      credited.creature = ProductData::CreateProductInDatabase(creatureId, false, 1, "");
      // The resources may already have been added at this point, so the caller's rollback is what
      // undoes them.
      if (!credited.creature) return std::nullopt;
    }
  }
  // Set last, after the returns for failed writes, so a failed credit leaves the preference
  // unchanged.
  if (noAds) engine::PlayerPrefs::SetInt(Constants::NoAdsFlag, 1);
  return credited;
}

void InAppGrant::ShowOnHub(const std::shared_ptr<ProductData>& creature) {
  auto& hooks = ProductHooks::Current();
  if (!creature || !hooks.showcaseExists || !hooks.showcaseExists()) return;
  // A missing hook counts as no empty slot and leads to the page branch.
  const int emptySlot = hooks.showcaseEmptySlot ? hooks.showcaseEmptySlot() : -1;
  if (emptySlot == -1) {
    // The page that holds the newest creature.
    const int maxSlot = hooks.showcaseMaxSlot ? hooks.showcaseMaxSlot() : 0;
    const int owned = static_cast<int>(AppDelegate::sharedManager().allProductData.size());
    const int page = ProductData::ShowcasePageOfNewest(owned, maxSlot);
    if (hooks.checkLeftRightBtn) hooks.checkLeftRightBtn(page);
    engine::PlayerPrefs::SetInt(Constants::startPanelProductPage, page);
    if (hooks.loadNewPage) hooks.loadNewPage();
    return;
  }
  // The hub's slot is passed on plus one: empty slot 0 becomes position 1 in the team.
  if (creature->myFighter) creature->myFighter->AddFighterInTeam(kMainTeam, emptySlot + 1);
  if (hooks.addNewProduct) hooks.addNewProduct(creature);
}
