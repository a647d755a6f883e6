#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/db/Signal.h"

class DBMyFighter;
class DBMyProduct;
class DBFighterInfo;
class DBProductInfo;
class DBFighterUpdate;
class DBFighterEvolve;

// A creature as the game uses it: its owned row, its fighter row, its two catalogue entries, its
// growth rows for the current tier and the price of its next level. Also the one way creatures are
// created (CreateProductInDatabase) and bought (BuyProductFinal), and the owned and not-owned lists
// (the owned ones held by AppDelegate).
class ProductData {
 public:
  std::shared_ptr<DBMyFighter> myFighter;
  std::shared_ptr<DBMyProduct> myProduct;  // null for an opponent
  std::shared_ptr<DBFighterInfo> fighterInfo;
  std::shared_ptr<DBProductInfo> productInfo;
  std::shared_ptr<DBFighterUpdate>
      fighterUpdateInfo;  // may be null when the growth table lacks the row
  std::shared_ptr<DBFighterEvolve> fighterEvolveInfo;
  std::string strFighterUpdatePrice;

  using List = std::vector<std::shared_ptr<ProductData>>;
  using InfoList = std::vector<std::shared_ptr<DBProductInfo>>;

  static std::shared_ptr<ProductData> Create();
  static std::shared_ptr<ProductData> Create(int _myId, bool _isMyProductId);
  bool Init() { return true; }
  bool Init(int _myId, bool _isMyProductId);
  void SetUpdateInfo();
  void setFighterUpdatePrice();
  void SetSkillData();

  // Creates an owned creature: its owned row and fighter row in one transaction, then lists it.
  // An id the catalogue does not hold is refused (null, with a log line) before anything is
  // written.
  static std::shared_ptr<ProductData> CreateProductInDatabase(int productId, bool isProductEgg,
                                                              int level,
                                                              const std::string& strSlotInfo);
  static std::shared_ptr<DBMyFighter> InsertIntoMyFighter(
      const std::shared_ptr<DBProductInfo>& productInfo,
      const std::shared_ptr<DBFighterInfo>& fighterInfo, int my_productid, int fighterLevel,
      int ownerShip, int battleId);
  // An opponent fighter of that creature for the battle. Null when the creature is not in the
  // catalogue; a write that fails inside the caller's transaction throws SQLite::Exception (the
  // caller rolls all the opponents back), on its own it is logged and gives null.
  static std::shared_ptr<ProductData> CreateOpponentFighterInDatabase(int productId,
                                                                      int fighterLevel,
                                                                      int battleId);
  static void AddProductData(int _my_productid);
  static void ReloadProductData();
  static InfoList& GetAllNotBuyProduct();
  static void SetNotBuyToBuyProduct(int productId);
  // The final step of a purchase (isRewardedProduct false) or a creature reward (true). Payment,
  // owned row, fighter row and team slot (the showcase's free slot, when it has one) are one
  // transaction. True when the creature was created.
  static bool BuyProductFinal(const std::shared_ptr<DBProductInfo>& _productInfo,
                              bool isRewardedProduct);
  // The home showcase page that holds the newest of `owned` creatures, `maxSlot` to a page (0 when
  // either is 0): the page a full showcase turns to when a creature is added.
  static int ShowcasePageOfNewest(int owned, int maxSlot);

  static bool IsMyProduct(int productID);
  static int TotalActiveProductCount(int productId);
  static List AllActiveProductDataForProductId(int productId);
  static std::shared_ptr<ProductData> GetProductDataForProductId(int productId);
  static std::shared_ptr<ProductData> GetSelectedProductData();
  static int GetSelectedProductIndex();
  static List GetFighterList(int battleType);
  static List GetOpponentFighterList(int battleId);
  static std::shared_ptr<ProductData> GetPreProductDataOrderByBuyList(
      const List& selectedFightersData);
  int getObjectAtIndex(const std::shared_ptr<ProductData>& _productData) const;

  static db::Signal& onProductCreated();

 private:
  // The rows of a new owned creature (no listing); returns its fighter row, which holds its
  // my_productid.
  static std::shared_ptr<DBMyFighter> WriteOwnedCreature(
      const std::shared_ptr<DBProductInfo>& productInfo,
      const std::shared_ptr<DBFighterInfo>& fighterInfo, int productId, bool isProductEgg,
      int level, const std::string& strSlotInfo);
  static std::shared_ptr<ProductData> ListNewCreature(int my_productid, bool isProductEgg,
                                                      int productId);
  // Turns the full home showcase to the page of the newest creature; the team change of the page
  // turn is one transaction.
  static void ShowPageOfNewest();
};
