/*
 * Builds creature models from the player's rows and the catalogue, and creates, buys, lists and
 * finds creatures. A new creature is written as a my_product row and a my_fighter row in one
 * transaction; only after the commit is its model built from the stored rows and appended to the
 * run's lists in AppDelegate, hatched ones and eggs apart. Listeners and screen hooks come last,
 * so they see the finished lists. The searches work on those lists in memory, so they depend on
 * ReloadProductData having filled them, while opponents are read from the database at each
 * request.
 */
#include "src/data/products/ProductData.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/Log.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/StringParse.h"
#include "src/core/TagManager.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Select.h"
#include "src/data/db/StorageFaults.h"
#include "src/data/db/Transaction.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/fighters/FighterAttributes.h"
#include "src/data/fighters/my_fighter.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/products/my_product.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/skills/DBSkillInfo.h"

namespace {

constexpr int kOwned = 1;
constexpr int kOpponent = 2;
constexpr int kMainTeam = 1;
// Stands in for a skill id of 0, which SetSkillData does not accept in a stored list.
constexpr int kRepairedSkillId = 8001;
constexpr int kProgressionKeys = 3;

struct ProductState {
  ProductData::InfoList allNotBuyProduct;
  db::Signal onProductCreated;
};

ProductState& State() {
  return core::ProcessSingleton<ProductState>::Get();
}

// Reports a named point between two writes to the hook, if one is set; it runs while the
// transaction is still open.
void Step(std::string_view name) {
  auto& hooks = ProductHooks::Current();
  if (hooks.writeStep) hooks.writeStep(name);
}

void Call(const std::function<void()>& f) {
  if (f) f();
}

// The slot a new hatched creature takes in the main team: its position in the collection while that
// slot is free, else the first free slot; -1 when the team is full.
int SlotForNewCreature(int position) {
  const int max = TagManager::MaxFighterInTeam(kMainTeam);
  // A position past the team size gets no slot, without a look at the team: with a size of 5,
  // position 6 gives -1.
  if (position < 1 || position > max) return -1;
  // One entry more than the team size lets slot numbers, which start at 1, index directly; entry 0
  // stays unused.
  std::vector<bool> taken(static_cast<std::size_t>(max) + 1, false);
  for (const auto& model : AppDelegate::sharedManager().allProductData) {
    if (!model->myFighter) continue;
    const int order = model->myFighter->GetFighterOrder(kMainTeam);
    if (order >= 1 && order <= max) taken[static_cast<std::size_t>(order)] = true;
  }
  if (!taken[static_cast<std::size_t>(position)]) return position;
  // With slots 1 and 3 taken, position 3 falls through to here and gets slot 2.
  for (int slot = 1; slot <= max; ++slot) {
    if (!taken[static_cast<std::size_t>(slot)]) return slot;
  }
  return -1;
}

// Marks the first skill with 1 and the others with 0: ids 12, 15 and 20 become "12-1,15-0,20-0".
std::string SkillText(const std::vector<DBSkillInfo>& skills) {
  std::string text;
  for (std::size_t i = 0; i < skills.size(); ++i) {
    text += (i == 0 ? "" : ",") + std::to_string(skills[i].skillid) + (i == 0 ? "-1" : "-0");
  }
  return text;
}

}  // namespace

db::Signal& ProductData::onProductCreated() {
  return State().onProductCreated;
}

std::shared_ptr<ProductData> ProductData::Create() {
  return std::make_shared<ProductData>();
}

std::shared_ptr<ProductData> ProductData::Create(int _myId, bool _isMyProductId) {
  auto model = std::make_shared<ProductData>();
  model->Init(_myId, _isMyProductId);
  return model;
}

// With _isMyProductId true, _myId is a my_productid and finds both the creature and its fighter;
// otherwise it is a fighter's own id and myProduct stays null, as for opponents.
bool ProductData::Init(int _myId, bool _isMyProductId) {
  if (_isMyProductId) {
    myProduct = DBMyProduct::Create(_myId);
    myFighter = DBMyFighter::Create(_myId, false);
  } else {
    myProduct.reset();
    myFighter = DBMyFighter::Create(_myId, true);
  }
  // The fighter row supplies the species id for both definitions, so it has to be loaded first.
  // SetUpdateInfo and SetSkillData in turn need these definitions.
  fighterInfo = DBFighterInfo::GetFighterInfo(myFighter->productid);
  productInfo = DBProductInfo::GetProductInfo(myFighter->productid);
  if (_isMyProductId) SetUpdateInfo();
  SetSkillData();
  return true;
}

// Does nothing for a model without myProduct, since tier and level are kept in that row.
void ProductData::SetUpdateInfo() {
  if (!myProduct || !productInfo) return;
  fighterUpdateInfo = DBFighterUpdate::Create(myProduct->my_tier, productInfo->rarity);
  fighterEvolveInfo = DBFighterEvolve::Create(myProduct->my_tier, productInfo->rarity);
  setFighterUpdatePrice();
}

// Keeps only the price entry with resource id 1: at level 7 the price "2,50;1,7" leaves "1,7".
// Entries that are not two integers are skipped.
void ProductData::setFighterUpdatePrice() {
  strFighterUpdatePrice.clear();
  if (!myProduct) return;
  for (const auto& entry : StringParse::Split(myProduct->getUpdatePrice(), ';')) {
    const auto parts = StringParse::Split(entry, ',');
    if (parts.size() != 2) continue;
    const auto id = StringParse::ToInt(parts[0]);
    if (id && StringParse::ToInt(parts[1]) && *id == 1) strFighterUpdatePrice = entry;
  }
}

void ProductData::SetSkillData() {
  if (!myFighter || !fighterInfo) return;
  // A definition whose skills text is "0" skips the check, so its list is rebuilt and written at
  // each build of the model.
  if (fighterInfo->skills.value_or("") != "0") {
    const auto entries = StringParse::Split(myFighter->skills.value_or(""), ',');
    // A stored list is kept only if it has exactly three id-flag pairs with non-zero ids:
    // "12-1,15-0,20-0" passes, while "12-1,0-0,20-0" or a list of two is rebuilt.
    const bool fits = entries.size() == 3 &&
                      std::all_of(entries.begin(), entries.end(), [](const std::string& e) {
                        const auto parts = StringParse::Split(e, '-');
                        if (parts.size() != 2) return false;
                        const auto id = StringParse::ToInt(parts[0]);
                        return id && *id != 0;
                      });
    if (fits) return;
  }
  auto skills = DBSkillInfo::SkillsForProducts(fighterInfo->productid);
  for (auto& skill : skills) {
    if (skill.skillid == 0) skill.skillid = kRepairedSkillId;
  }
  myFighter->skills = SkillText(skills);
  auto& player = DatabaseManager::Player();
  try {
    // Building a model can therefore write to the player file, even when the caller only means to
    // read.
    myFighter->UpdateDatabase();
  } catch (const SQLite::Exception& e) {
    // Inside a caller's transaction (a creature or its opponents being written) the whole of it
    // fails; on its own the repair is only tried again at the next build of the model.
    if (db::Transaction::IsOpen(player)) throw;
    spdlog::error("[data] skill list of fighter {} not saved: {}", myFighter->my_fighterid,
                  e.what());
  }
}

// Writes the fighter row for owned creatures and opponents alike. An opponent passes my_productid
// 0, as it has no my_product row, and is told apart by ownerShip.
std::shared_ptr<DBMyFighter> ProductData::InsertIntoMyFighter(
    const std::shared_ptr<DBProductInfo>& productInfo,
    const std::shared_ptr<DBFighterInfo>& fighterInfo, int my_productid, int fighterLevel,
    int ownerShip, int battleId) {
  const auto stats = FighterAttributes::Create(productInfo, fighterInfo, fighterLevel);
  auto fighter = DBMyFighter::Create();
  fighter->my_productid = my_productid;
  fighter->productid = productInfo->productid;
  fighter->battleid = battleId;
  fighter->fighter_level = fighterLevel;
  // The fighter's name is drawn at random from the shared name list; the creature's my_name comes
  // from its definition instead.
  const auto& names = Constants::allFighterName;
  const int index =
      engine::Process::Current().random().Range(0, static_cast<int>(names.size()) - 1);
  fighter->fighter_name = std::string(names[static_cast<std::size_t>(index)]);
  fighter->power = stats.power;
  fighter->attack = stats.attack;
  fighter->defence = stats.defence;
  fighter->health = stats.health;
  fighter->speed = stats.speed;
  // A skill id of 0 is stored as it is; SetSkillData replaces it when the model is first built
  // from this row.
  fighter->skills = SkillText(DBSkillInfo::SkillsForProducts(fighterInfo->productid));
  fighter->energy = 0;
  fighter->ownership = ownerShip;
  fighter->winloose_count = 0;
  fighter->locked = 0;
  // The insert comes after all fields are set, and the callers then read the keys from the
  // returned model.
  fighter->InsertIntoDatabase();
  return fighter;
}

// Expects the caller to hold an open transaction, so that a failure in a later write also undoes
// the earlier ones. The level argument goes to the fighter row only; my_level is 0 for an egg and
// 1 otherwise.
std::shared_ptr<DBMyFighter> ProductData::WriteOwnedCreature(
    const std::shared_ptr<DBProductInfo>& productInfo,
    const std::shared_ptr<DBFighterInfo>& fighterInfo, int productId, bool isProductEgg, int level,
    const std::string& strSlotInfo) {
  auto owned = DBMyProduct::Create();
  owned->productid = productId;
  owned->screenid = 1;
  owned->my_name = fighterInfo->fighter_name;
  owned->my_tier = 0;
  owned->my_pieces = 0;
  if (isProductEgg) {
    // Only an egg gets the current time; a hatched creature stores 0.
    owned->time_stamp = static_cast<int>(AppDelegate::GetTime());
    owned->my_level = 0;
    owned->slot_info = strSlotInfo.empty() ? std::string("0,1") : strSlotInfo;
  } else {
    owned->time_stamp = 0;
    owned->my_level = 1;
    owned->slot_info = std::string("0");
  }
  // This insert must come first, because it assigns the my_productid that the fighter row stores.
  owned->InsertIntoDatabase();
  Step("my_product");
  auto fighter =
      InsertIntoMyFighter(productInfo, fighterInfo, owned->my_productid, level, kOwned, 0);
  Step("my_fighter");
  // Eggs take no place in the team. The new creature is not listed yet, so its position is the
  // list size plus one: with two hatched creatures listed it is 3.
  if (!isProductEgg) {
    const int slot = SlotForNewCreature(
        static_cast<int>(AppDelegate::sharedManager().allProductData.size()) + 1);
    if (slot > 0) fighter->AddFighterInTeam(kMainTeam, slot);
  }
  return fighter;
}

// To be called after the commit, since the model is read back from the database. Returns null if
// the creature did not reach the end of its list.
std::shared_ptr<ProductData> ProductData::ListNewCreature(int my_productid, bool isProductEgg,
                                                          int productId) {
  auto& app = AppDelegate::sharedManager();
  AddProductData(my_productid);
  SetNotBuyToBuyProduct(productId);
  std::shared_ptr<ProductData> created;
  // AddProductData may append nothing, so the last entry is compared by my_productid before it is
  // taken for the new one.
  const auto& list = isProductEgg ? app.allResearchProductData : app.allProductData;
  if (!list.empty() && list.back()->myProduct &&
      list.back()->myProduct->my_productid == my_productid) {
    created = list.back();
  }
  // Raised after both lists are up to date, so a listener that reads them finds the new creature.
  if (onProductCreated().HasListeners()) onProductCreated().Invoke();
  return created;
}

std::shared_ptr<ProductData> ProductData::CreateProductInDatabase(int productId, bool isProductEgg,
                                                                  int level,
                                                                  const std::string& strSlotInfo) {
  auto productInfo = DBProductInfo::FindProductInfo(productId);
  auto fighterInfo = DBFighterInfo::GetFighterInfo(productId);
  // FindProductInfo gives null for an unknown id, but the fighter lookup is checked by comparing
  // ids, so that a definition of another species is not stored under this one.
  if (!productInfo || fighterInfo->productid != productId) {
    spdlog::error("[data] creature {} is not in the catalogue; nothing created", productId);
    return nullptr;
  }
  int my_productid = 0;
  try {
    auto& player = DatabaseManager::Player();
    db::Transaction tx(player);
    my_productid =
        WriteOwnedCreature(productInfo, fighterInfo, productId, isProductEgg, level, strSlotInfo)
            ->my_productid;
    // Leaving the block without this commit, as an exception does, drops both rows.
    tx.Commit();
  } catch (const SQLite::Exception& e) {
    spdlog::error("[data] creature {} not created: {}", productId, e.what());
    db::StorageFaults::Raise("the new creature was not saved in", db::StorageFaults::PlayerFile(),
                             e);
    return nullptr;
  }
  // Placed after the try block so that the lists change only once the rows are stored; a failed
  // write leaves them as they were.
  return ListNewCreature(my_productid, isProductEgg, productId);
}

std::shared_ptr<ProductData> ProductData::CreateOpponentFighterInDatabase(int productId,
                                                                          int fighterLevel,
                                                                          int battleId) {
  // Uses the lookup with the fallback, so an unknown id can yield the starting creature as
  // opponent; only a definition with id 0 gives null.
  auto productInfo = DBProductInfo::GetProductInfo(productId);
  auto fighterInfo = DBFighterInfo::GetFighterInfo(productId);
  Log::L("productInfo " + std::to_string(productInfo->productid));
  Log::L("fighterInfo " + std::to_string(fighterInfo->productid));
  if (productInfo->productid == 0 || fighterInfo->productid == 0) return nullptr;
  auto& player = DatabaseManager::Player();
  try {
    auto fighter =
        InsertIntoMyFighter(productInfo, fighterInfo, 0, fighterLevel, kOpponent, battleId);
    return Create(fighter->my_fighterid, false);
  } catch (const SQLite::Exception& e) {
    // The opponents of a battle are written in one transaction: a row that fails fails them all.
    if (db::Transaction::IsOpen(player)) throw;
    spdlog::error("[data] opponent {} not created: {}", productId, e.what());
    return nullptr;
  }
}

void ProductData::AddProductData(int _my_productid) {
  auto model = Create(_my_productid, true);
  if (!model->productInfo || model->productInfo->productid == 0) return;
  auto& app = AppDelegate::sharedManager();
  // my_level alone decides the list: 1 or more goes to the hatched creatures, 0 to the eggs. The
  // same rule holds for new creatures and for a reload.
  if (model->myProduct->my_level >= 1) {
    app.allProductData.push_back(std::move(model));
  } else {
    app.allResearchProductData.push_back(std::move(model));
  }
}

void ProductData::ReloadProductData() {
  auto& app = AppDelegate::sharedManager();
  // Both lists are emptied first, because AddProductData only appends and would otherwise list
  // creatures twice.
  app.allProductData.clear();
  app.allResearchProductData.clear();
  for (const auto& row :
       db::Select<my_product>().Where(&my_product::screenid, 1).Run(DatabaseManager::Player())) {
    AddProductData(row.my_productid);
  }
  // Comes last because it counts owned creatures in the two lists just filled.
  GetAllNotBuyProduct();
}

// Built when empty from the shop creatures owned neither hatched nor as an egg; after that
// SetNotBuyToBuyProduct removes each new species. The list itself is returned, so changes by a
// caller stay.
ProductData::InfoList& ProductData::GetAllNotBuyProduct() {
  auto& list = State().allNotBuyProduct;
  if (!list.empty()) return list;
  for (const auto& info : DBProductInfo::GetAllStoreProductsInfo()) {
    if (TotalActiveProductCount(info->productid) == 0) list.push_back(info);
  }
  return list;
}

void ProductData::SetNotBuyToBuyProduct(int productId) {
  auto& list = State().allNotBuyProduct;
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& info) { return info->productid == productId; });
  if (it != list.end()) list.erase(it);
}

int ProductData::ShowcasePageOfNewest(int owned, int maxSlot) {
  if (maxSlot <= 0 || owned <= 0) return 0;
  // Pages count from 0: with 3 slots, 6 creatures end on page 1 and the seventh opens page 2.
  // Subtracting one keeps a full last page from counting as the next.
  return (owned - 1) / maxSlot;
}

// Returns true only after the purchase is committed and listed. A rewarded creature skips both the
// wallet check and the payment but is otherwise treated the same.
bool ProductData::BuyProductFinal(const std::shared_ptr<DBProductInfo>& _productInfo,
                                  bool isRewardedProduct) {
  if (!_productInfo) return false;
  auto& hooks = ProductHooks::Current();
  auto& wallet = ResourcesData::sharedManager();
  auto& app = AppDelegate::sharedManager();
  const std::string price = _productInfo->buy_price.value_or("");
  // Checked before any write; on a shortfall the price is left in ProductBuyPrice before the store
  // panel is opened.
  if (!isRewardedProduct && !wallet.CheckResourceAvailable(price, false)) {
    app.ProductBuyPrice = price;
    if (hooks.loadStorePanel) hooks.loadStorePanel(107);
    return false;
  }
  const int productId = _productInfo->productid;
  auto productInfo = DBProductInfo::FindProductInfo(productId);
  auto fighterInfo = DBFighterInfo::GetFighterInfo(productId);
  // The catalogue check precedes the transaction, so an unknown creature costs nothing.
  if (!productInfo || fighterInfo->productid != productId) {
    spdlog::error("[data] creature {} is not in the catalogue; nothing bought or charged",
                  productId);
    return false;
  }
  // The showcase slot the creature takes is saved with the purchase; with no free slot the
  // showcase turns to the page that holds it once it is listed.
  const bool showcase = hooks.showcaseExists && hooks.showcaseExists();
  const int emptySlot = showcase && hooks.showcaseEmptySlot ? hooks.showcaseEmptySlot() : -1;
  int my_productid = 0;
  try {
    auto& player = DatabaseManager::Player();
    db::Transaction tx(player);
    // Returning here leaves the transaction uncommitted. Payment and creature share it, so neither
    // can be stored without the other.
    if (!isRewardedProduct && !wallet.AddResourceToBuy(price)) return false;
    Step("paid");
    auto fighter = WriteOwnedCreature(productInfo, fighterInfo, productId, false, 1, "");
    my_productid = fighter->my_productid;
    // The showcase counts its slots from 0 and the team from 1, so empty slot 0 becomes team slot
    // 1.
    if (emptySlot != -1) {
      fighter->AddFighterInTeam(kMainTeam, emptySlot + 1);
      Step("showcase slot");
    }
    tx.Commit();
  } catch (const SQLite::Exception& e) {
    spdlog::error("[data] purchase of creature {} not saved: {}", productId, e.what());
    db::StorageFaults::Raise("the new creature was not saved in", db::StorageFaults::PlayerFile(),
                             e);
    wallet.LoadData();  // the payment was rolled back with the rest
    return false;
  }
  // The shop refreshes below read the run's lists, so the creature is listed before they are
  // called.
  const auto created = ListNewCreature(my_productid, false, productId);

  Call(hooks.marketReload);
  Call(hooks.buyListRefresh);
  Call(hooks.detailPopupClose);
  // Without a showcase the purchase is finished here; the bought count and the progression events
  // below belong to the showcase path.
  if (!showcase) return true;

  // With no free slot the page is worked out from the number of listed creatures, which already
  // includes the new one.
  if (emptySlot == -1) {
    ShowPageOfNewest();
  } else if (created && hooks.addNewProduct) {
    hooks.addNewProduct(created);
  }
  Call(hooks.showAllProducts);

  // The count as it stands after this purchase: the first three give the keys "BuyProduct_1" to
  // "BuyProduct_3", later ones only raise the count. A key is sent only if the hook says it is not
  // present yet.
  const int n = AppDelegate::GetProductBoughtCount() + 1;
  if (n <= kProgressionKeys) {
    const std::string key = "BuyProduct_" + std::to_string(n);
    if (hooks.isKeyPresent && !hooks.isKeyPresent(key)) {
      spdlog::info("EVENT: {}", key);
      if (hooks.sendProgressionStatus) hooks.sendProgressionStatus(key);
    }
  }
  AppDelegate::SetProductBoughtCount(n);
  return true;
}

void ProductData::ShowPageOfNewest() {
  auto& hooks = ProductHooks::Current();
  // Without the hook maxSlot is 0, which makes the page 0 and avoids a division by zero.
  const int maxSlot = hooks.showcaseMaxSlot ? hooks.showcaseMaxSlot() : 0;
  const int page = ShowcasePageOfNewest(
      static_cast<int>(AppDelegate::sharedManager().allProductData.size()), maxSlot);
  if (hooks.checkLeftRightBtn) hooks.checkLeftRightBtn(page);
  // Saved before the page is turned, as loadNewPage receives no page number. A failed turn leaves
  // this value in place.
  engine::PlayerPrefs::SetInt(Constants::startPanelProductPage, page);
  if (!hooks.loadNewPage) return;
  // The page turn takes the shown creatures out of team 1 and puts the new page's in: all of it
  // or none.
  try {
    db::Transaction tx(DatabaseManager::Player());
    hooks.loadNewPage();
    tx.Commit();
  } catch (const SQLite::Exception& e) {
    spdlog::error("[data] team of showcase page {} not saved: {}", page, e.what());
    db::StorageFaults::Raise("the team of the home showcase was not saved in",
                             db::StorageFaults::PlayerFile(), e);
  }
}

// Looks for the species id among hatched creatures only; an egg of the species does not count,
// unlike in TotalActiveProductCount.
bool ProductData::IsMyProduct(int productID) {
  for (const auto& model : AppDelegate::sharedManager().allProductData) {
    if (model->myProduct && model->myProduct->productid == productID) return true;
  }
  return false;
}

int ProductData::TotalActiveProductCount(int productId) {
  return static_cast<int>(AllActiveProductDataForProductId(productId).size());
}

// Hatched creatures come first, then eggs, each in list order. Models are shared with the run's
// lists, not copied.
ProductData::List ProductData::AllActiveProductDataForProductId(int productId) {
  List out;
  auto& app = AppDelegate::sharedManager();
  for (const auto* list : {&app.allProductData, &app.allResearchProductData}) {
    for (const auto& model : *list) {
      if (model->productInfo && model->productInfo->productid == productId) out.push_back(model);
    }
  }
  return out;
}

std::shared_ptr<ProductData> ProductData::GetProductDataForProductId(int productId) {
  for (const auto& model : AppDelegate::sharedManager().GetAllProductDataReverse()) {
    if (model->productInfo && model->productInfo->productid == productId) return model;
  }
  return nullptr;
}

// Falls back to the first hatched creature when the saved species is not owned, and to null when
// there is none.
std::shared_ptr<ProductData> ProductData::GetSelectedProductData() {
  if (auto selected = GetProductDataForProductId(
          engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0))) {
    return selected;
  }
  const auto& owned = AppDelegate::sharedManager().allProductData;
  return owned.empty() ? nullptr : owned.front();
}

// The index refers to the reversed list, not to allProductData. A result of 0 can also mean that
// nothing is selected.
int ProductData::GetSelectedProductIndex() {
  const auto selected = GetSelectedProductData();
  if (!selected || !selected->myProduct) return 0;
  const auto reversed = AppDelegate::sharedManager().GetAllProductDataReverse();
  for (std::size_t i = 0; i < reversed.size(); ++i) {
    if (reversed[i]->myProduct &&
        reversed[i]->myProduct->my_productid == selected->myProduct->my_productid) {
      return static_cast<int>(i);
    }
  }
  return 0;
}

ProductData::List ProductData::GetFighterList(int battleType) {
  List out;
  for (const auto& model : AppDelegate::sharedManager().allProductData) {
    // An order of -1 means that the fighter has no place in that team.
    if (model->myFighter && model->myFighter->GetFighterOrder(battleType) != -1)
      out.push_back(model);
  }
  return out;
}

// The argument is ignored. Each call builds new models, so pointers from two calls do not match,
// and a build may rewrite a skill list.
ProductData::List ProductData::GetOpponentFighterList(int) {
  List out;
  for (const auto& row : db::Select<my_fighter>()
                             .Where(&my_fighter::ownership, kOpponent)
                             .Run(DatabaseManager::Player())) {
    out.push_back(Create(row.my_fighterid, false));
  }
  return out;
}

std::shared_ptr<ProductData> ProductData::GetPreProductDataOrderByBuyList(
    const List& selectedFightersData) {
  for (const auto& model : AppDelegate::sharedManager().allProductData) {
    // Compares pointers, so the selection must hold the models of allProductData itself. The
    // earliest in list order wins, whatever the order of selection; with no match the first
    // selected is returned.
    if (std::find(selectedFightersData.begin(), selectedFightersData.end(), model) !=
        selectedFightersData.end()) {
      return model;
    }
  }
  return selectedFightersData.empty() ? nullptr : selectedFightersData.front();
}

// Gives the place in allProductData, comparing my_productid so that another model of the same
// creature also matches. Eggs, opponents and null give -1.
int ProductData::getObjectAtIndex(const std::shared_ptr<ProductData>& _productData) const {
  if (!_productData || !_productData->myProduct) return -1;
  const auto& owned = AppDelegate::sharedManager().allProductData;
  for (std::size_t i = 0; i < owned.size(); ++i) {
    if (owned[i]->myProduct &&
        owned[i]->myProduct->my_productid == _productData->myProduct->my_productid) {
      return static_cast<int>(i);
    }
  }
  return -1;
}
