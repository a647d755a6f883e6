#pragma once

#include <memory>
#include <string>
#include <vector>

class DBProductsLandInfo;

// The farm and land shops' rules, free of screens: what a row costs (the one price a cell shows
// and a tap charges), the order of the land list and the level text.
class VillageShopRules {
 public:
  struct Price {
    int resid = 0;
    int amount = 0;
    bool valid = false;
    // The price as a resource list ("1,500").
    std::string AsList() const;
  };
  using LandList = std::vector<std::shared_ptr<DBProductsLandInfo>>;

  // A farm's buy_price: its first pair, in whatever resource it names; invalid when unreadable.
  static Price FarmPrice(const std::string& buyPrice);
  // A land's price: bucks when it has a bucks price (as its cell shows), else its coins.
  static Price LandPrice(int buyCoins, int buyBucks);
  // The lands the user's level allows come first, highest level first (equal levels keep their
  // order); the others follow in their given order.
  static LandList SortProductLandsByUserLevel(const LandList& lands, int userLevel);
  // The lands the shop offers: those of an element above 0, in catalogue order.
  static LandList ShopLands(const LandList& catalogue);
  static std::string LevelRequirementText(int level);  // "Level 6 Required"
  // The button and resource sprites of a price: coins on the coin button, anything else on the
  // plain one.
  static std::string ButtonSprite(int resid);
  static std::string ResourceSprite(int resid);
};
