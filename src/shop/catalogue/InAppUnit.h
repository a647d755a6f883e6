#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One product of the store catalogue (InAppPlist), parsed from its record on first need and kept in
// the run's caches. Products are shared and read only.
//
// Typed amounts (amount_current, amount_original) are resource lists: "1,300" for a coin pack,
// "3,70;1,700;3,7000" for a pack or a chest (bucks, coins, the third amount), the creature in
// in_app_product. The store identifier is the app's package id, ".", the resource type and the
// price ("com.deepfin.game.chest.a4.99"); it is what the store and the purchase service use.
class InAppUnit {
 public:
  using Ptr = std::shared_ptr<const InAppUnit>;
  using List = std::vector<Ptr>;

  std::string inAppName;
  std::string identifier;
  std::string strDisplayName;
  std::string resource_type;
  std::string price_current;
  std::string amount_current;
  std::string price_original;
  std::string amount_original;
  std::int32_t in_app_product = -1;
  std::int32_t sort_order = 0;
  bool show_unit = false;
  std::string price_local = "0";
  std::string currencyType = "0";
  std::int32_t animationId = 0;
  std::string inAppUnitIcon;
  std::string inAppUnitIconExtention;
  std::uint8_t product_type = 1;  // 1 consumable, 2 non-consumable, 3 subscription
  bool isPurchaseUnitByAds = false;

  // The product of a record key from the main cache (it takes the key, not the store id). An
  // unknown key or a record that does not parse gives null, with a log line.
  static Ptr LoadInAppForIdentifier(const std::string& key);
  static Ptr CreateInAppUnitNormal(const std::string& key);
  // The same over the second cache: other objects with equal content.
  static Ptr PopulateAllInappUnit(const std::string& key);
  // The whole catalogue in catalogue order; the same list on every call of the run.
  static const List& GetAllInAppUnits();
  // The first product in catalogue order whose store identifier is `identifier`, or null.
  static Ptr FindByIdentifier(const std::string& identifier);
  // The products of the first `length` keys, forward or backward with equal chance. Unknown keys
  // are skipped (logged).
  static List LoadInAppForList(const std::vector<std::string>& keys, int length);
  static List LoadInAppForList(const std::string& commaSeparatedKeys);

  static std::string GetAmountValue(const std::string& amount, const std::string& resourceType);
  static std::string GetIdentifier(const std::string& resourceType, const std::string& price);
  static std::vector<std::string> ComponentsSeparatedByString(const std::string& text,
                                                              const std::string& separator);
  static void LoadPlist();
  static std::shared_ptr<InAppUnit> Create();
  static bool Init() { return true; }

  // The run's caches (kept in the current engine::Process).
  struct Caches {
    std::map<std::string, std::string> inAppPlistData;
    List allInAppUnit;
    List allInAppHolder;
    List allUnits;
    bool allUnitsBuilt = false;
  };

 private:
  static Ptr FindOrParse(List& cache, const std::string& key);
  static std::shared_ptr<InAppUnit> Parse(const std::string& key, const std::string& record);
};
