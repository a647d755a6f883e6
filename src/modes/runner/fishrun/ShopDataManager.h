#pragma once

#include <array>
#include <string>

namespace Quakestride {

// One creature of the runner's shop: its id, its price in runner coins and its preview stage.
struct ShopItemData {
  int itemId = 0;
  int price = 0;
  int stage = 1;
};

// The runner's creature catalogue and the player's choice in it, kept in the preference store:
// ownership under the item id ("1001" = 1001), the selection under "SelectedShopItem" and the
// watched ads of an item under "<id>AdCount".
class ShopDataManager {
 public:
  static constexpr int DefaultItemId = 1001;
  static constexpr int DefaultMaxAd = 3;
  static constexpr const char* kSelectedKey = "SelectedShopItem";

  // "1001,500,1" ... "1007,5000,1": id, price and preview stage.
  static constexpr std::array<ShopItemData, 7> kItems{{{1001, 500, 1},
                                                       {1002, 1000, 1},
                                                       {1003, 1500, 1},
                                                       {1004, 2000, 1},
                                                       {1005, 2500, 1},
                                                       {1006, 4000, 1},
                                                       {1007, 5000, 1}}};
  static const std::array<ShopItemData, 7>& Items() { return kItems; }
  static const ShopItemData* Find(int itemId);

  // The selected creature; on first use the default creature is made owned and selected.
  static int GetSelectedItemId();
  static void SetSelectedItemId(int itemId);
  static bool IsOwned(int itemId);
  // Owns and selects the item.
  static void AddToMyItem(int itemId);
  static int GetAdCount(int itemId);
  static void SetAdCount(int itemId, int count);
};

}  // namespace Quakestride
