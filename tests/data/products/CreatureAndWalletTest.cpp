#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <string>
#include <vector>

#include "data/support/DataFixture.h"
#include "engine/host/StopRequest.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/fighters/FighterAttributes.h"
#include "src/data/fighters/my_fighter.h"
#include "src/data/growth/DBFighterEvolve.h"
#include "src/data/growth/DBFighterUpdate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/Objects.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/products/my_product.h"
#include "src/data/products/product_info.h"
#include "src/data/resources/RPGRewardData.h"
#include "src/data/resources/ResourcesData.h"
#include "support/LockHolder.h"

namespace {

int Count(const char* sql) {
  SQLite::Statement s(DatabaseManager::Player(), sql);
  s.executeStep();
  return s.getColumn(0).getInt();
}

int StoredAmount(int resid) {
  SQLite::Statement s(DatabaseManager::Player(), "SELECT amount FROM resources WHERE resid = ?");
  s.bind(1, resid);
  return s.executeStep() ? s.getColumn(0).getInt() : -1;
}

class CreatureAndWalletTest : public ::testing::Test {
 protected:
  CreatureAndWalletTest() { Start(); }
  ~CreatureAndWalletTest() override { folders.End(); }
  void Start() {
    folders.Start("1.2");
    DatabaseManager::sharedManager(DatabaseManager::CanReplaceDBFile());
    ProductData::ReloadProductData();
  }
  datatest::DataFolders folders;
};

TEST_F(CreatureAndWalletTest, WalletListsApplyWholeOrNotAtAll) {
  auto& wallet = ResourcesData::sharedManager();
  int events = 0;
  ResourcesData::onUpdateResource().Subscribe([&] { ++events; });
  EXPECT_TRUE(wallet.AddResource("1,100;-1,50;3,2"));
  EXPECT_EQ(wallet.AmountOfResources(1), 1900);
  EXPECT_EQ(wallet.AmountOfResources(3), 26);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(StoredAmount(1), 1900);

  // Unreadable lists change nothing (no partial grant, no charge).
  for (const char* bad : {"1,100;3,x", "1,100,5", "abc", "1;2"}) {
    EXPECT_FALSE(wallet.AddResource(bad)) << bad;
    EXPECT_FALSE(wallet.AddResourceToBuy(bad)) << bad;
    EXPECT_FALSE(wallet.CheckResourceAvailable(bad, false)) << bad;
  }
  EXPECT_EQ(wallet.AmountOfResources(1), 1900);
  EXPECT_TRUE(wallet.AddResource("2,5;"));  // a trailing separator is harmless
  EXPECT_EQ(wallet.AmountOfResources(2), 505);

  // A price the wallet cannot pay in full is refused whole.
  EXPECT_FALSE(wallet.AddResourceToBuy("1,100;3,1000"));
  EXPECT_EQ(wallet.AmountOfResources(1), 1900);
  EXPECT_TRUE(wallet.AddResourceToBuy("1,100;3,6"));
  EXPECT_EQ(wallet.AmountOfResources(1), 1800);
  EXPECT_EQ(StoredAmount(3), 20);

  // Grants never overflow.
  EXPECT_TRUE(wallet.AddResource(1, 2147483647, false));
  EXPECT_EQ(wallet.AmountOfResources(1), 2147483647);

  EXPECT_EQ(wallet.AmountOfResources(7), 0);
  EXPECT_EQ(wallet.GetResourceInfo(7)->resid, 0);
  EXPECT_EQ(ResourcesData::GetAmountResource("1,10;1,20", 1), 20);
  EXPECT_EQ(ResourcesData::GetAmountResource("2,5", 1), 0);
}

TEST_F(CreatureAndWalletTest, BattleRewardKeepsEvolutionMaterialApart) {
  const auto reward = RPGRewardData::Create("4,30;1,10;-1,7;2,5;");
  EXPECT_EQ(reward.coinsValue, 10);
  EXPECT_EQ(reward.evoMaterialsValue, 30);
  EXPECT_EQ(reward.xpValue, 7);
  EXPECT_EQ(reward.foodsValue, 5);
  EXPECT_EQ(RPGRewardData::Create("1,x").coinsValue, 0);
}

TEST_F(CreatureAndWalletTest, TeamTextTransforms) {
  struct Case {
    const char* before;
    bool join;
    int type;
    int order;
    const char* after;
  };
  const Case cases[] = {
      {"0", true, 1, 2, "1,1,2"},
      {"1,1,2", true, 1, 5, "1,1,5"},
      {"1,1,2", false, 1, 0, "1,0,-1"},
      {"2,1,1;1,1,3", false, 1, 0, "2,1,1;1,0,-1"},
      {"1,1,4;0", true, 2, 1, "1,1,4;2,1,1"},
      {"0", false, 1, 0, "1,0,-1"},
  };
  for (const auto& c : cases) {
    DBMyFighter fighter;
    fighter.team_info = std::string(c.before);
    if (c.join) {
      fighter.AddFighterInTeam(c.type, c.order);
    } else {
      fighter.RemoveFighterFromTeam(c.type);
    }
    EXPECT_EQ(fighter.team_info.value_or(""), c.after) << c.before;
  }
  DBMyFighter fighter;
  fighter.team_info = std::string("2,1,1;1,0,-1");
  EXPECT_EQ(fighter.GetFighterOrder(2), 1);
  EXPECT_EQ(fighter.GetFighterOrder(1), -1);

  DBFighterInfo info;
  info.skill_damage = 90;
  EXPECT_EQ(DBMyFighter::GetElementalValue(1, info), 116);
  info.skill_damage = 7;
  EXPECT_EQ(DBMyFighter::GetElementalValue(10, info), 28);
  EXPECT_EQ(DBMyFighter::GetElementalValue(0, info), 7);
}

TEST_F(CreatureAndWalletTest, PriceTableAgeStagesAndCatalogueFallbacks) {
  DBMyProduct p;
  const std::pair<int, const char*> prices[] = {
      {0, "2,0;1,0"},           {5, "2,40;1,5"},       {6, "2,45;1,7"},
      {11, "2,122;1,10"},       {99, "2,134000;1,20"}, {100, "2,134000;1,186000"},
      {-1, "2,134000;1,186000"}};
  for (const auto& [level, price] : prices) {
    p.my_level = level;
    EXPECT_EQ(p.getUpdatePrice(), price) << level;
  }
  DBFighterInfo info;
  EXPECT_EQ(Objects::ProductAgeSuffix(Objects::ProductAgeLevel(10, info)), "a");
  EXPECT_EQ(Objects::ProductAgeLevel(11, info), 4);
  EXPECT_EQ(Objects::ProductAgeLevel(21, info), 7);
  EXPECT_EQ(Objects::ProductAgeSuffix(0), "b");

  EXPECT_EQ(&DBProductInfo::GetAllProductInfo(), &DBProductInfo::GetAllProductInfo());
  EXPECT_EQ(DBProductInfo::GetProductInfo(2900),
            DBProductInfo::GetProductInfo(2808));  // level 48 not loaded
  EXPECT_EQ(DBFighterInfo::GetFighterInfo(1), DBFighterInfo::GetFighterInfo(2808));
  EXPECT_EQ(DBFighterInfo::Create(1)->productid, 0);
  EXPECT_FALSE(DBFighterInfo::Create(1)->skills.has_value());
  EXPECT_EQ(DBFighterInfo::Create()->skills.value_or(""), "0");
  EXPECT_EQ(DBFighterInfo::GetFighterInfo(2808)->c9.value_or(""), "x9");
  const auto jigsaw = DBProductInfo::GetAllJigsawProductsInfo();
  ASSERT_EQ(jigsaw.size(), 1u);
  EXPECT_EQ(jigsaw[0]->productid, 2850);
}

// The row records copy to and from their models field for field, spare columns under the model's
// names; an owned creature's slot text reaches the file's column c1 and comes back.
TEST_F(CreatureAndWalletTest, RowRecordsCopyFieldForField) {
  product_info catalogueRow{};
  catalogueRow.productid = 2808;
  catalogueRow.c1 = "3600";
  catalogueRow.c5 = "104";
  const auto info = catalogueRow.GetDBProductInfo();
  EXPECT_EQ(info->productid, 2808);
  EXPECT_EQ(info->adult_time, "3600");
  EXPECT_EQ(info->weapon, "104");

  DBMyProduct owned = *DBMyProduct::Create();
  owned.productid = 2810;
  owned.slot_info = "2,3";
  EXPECT_EQ(my_product::Create(owned).c1, "2,3");
  owned.InsertIntoDatabase();
  {
    SQLite::Statement c1(DatabaseManager::Player(),
                         "SELECT c1 FROM my_product WHERE my_productid = ?");
    c1.bind(1, owned.my_productid);
    ASSERT_TRUE(c1.executeStep());
    EXPECT_EQ(c1.getColumn(0).getString(), "2,3");
  }
  EXPECT_EQ(DBMyProduct::Create(owned.my_productid)->slot_info, "2,3");

  DBMyFighter fighter = *DBMyFighter::Create();
  fighter.team_info = "1,1,4";
  fighter.c9 = "nine";
  DBMyFighter back;
  my_fighter::Create(fighter).GetMyFighter(back);
  EXPECT_EQ(back.team_info, "1,1,4");
  EXPECT_EQ(back.c9, "nine");
}

TEST_F(CreatureAndWalletTest, GrowthLookupsAndLevels) {
  EXPECT_EQ(DBFighterUpdate::Create(0, 1)->power, 1);  // the lower id wins
  EXPECT_EQ(DBFighterUpdate::Create(5, 1), nullptr);
  EXPECT_EQ(DBFighterEvolve::Create(1, 1)->power, 1000);  // the last row wins
  EXPECT_EQ(DBFighterEvolve::Create(4, 1)->level_capacity, 0);
  EXPECT_EQ(DBFighterEvolve::Create(0, 1), DBFighterEvolve::Create(0, 1));

  const auto product = DBProductInfo::GetProductInfo(2808);
  const auto fighter = DBFighterInfo::GetFighterInfo(2808);
  const auto at1 = FighterAttributes::Create(product, fighter, 1);
  EXPECT_EQ(at1.attack, 100);
  EXPECT_EQ(at1.health, 160);
  EXPECT_EQ(FighterAttributes::Create(product, fighter, 0).attack, 98);  // one tier-0 step less
  // Level 11 = 10 tier-0 steps, no bonus; level 12 adds the tier-0 bonus and one tier-1 step.
  EXPECT_EQ(FighterAttributes::Create(product, fighter, 11).attack, 100 + 10 * 2);
  EXPECT_EQ(FighterAttributes::Create(product, fighter, 12).attack, 100 + 10 * 2 + 100 + 20);
  EXPECT_EQ(FighterAttributes::Create(nullptr, fighter, 5).attack, 100);  // defaults

  // Stats near the int range stop at its end instead of wrapping negative.
  auto big = std::make_shared<DBFighterInfo>(*fighter);
  big->defence = std::numeric_limits<int>::max();
  big->health = std::numeric_limits<int>::max();
  big->attack = std::numeric_limits<int>::max() - 5;
  const auto grown = FighterAttributes::Create(product, big, 12);
  EXPECT_EQ(grown.health, std::numeric_limits<int>::max());
  EXPECT_EQ(grown.attack, std::numeric_limits<int>::max());
  EXPECT_EQ(grown.defence, std::numeric_limits<int>::max());

  // A damaged growth table (a tier-0 capacity at the bottom of the int range) below level 1:
  // the one step back, no wrap-around into growth through the next tiers.
  auto& evolves = DBFighterEvolve::GetAllFighterEvolve();
  auto broken = std::make_shared<DBFighterEvolve>(*DBFighterEvolve::Create(0, 1));
  broken->rarity = 9;
  broken->level_capacity = std::numeric_limits<int>::min();
  auto next = std::make_shared<DBFighterEvolve>(*DBFighterEvolve::Create(1, 1));
  next->rarity = 9;
  evolves.push_back(broken);
  evolves.push_back(next);
  auto rare = std::make_shared<DBProductInfo>(*product);
  rare->rarity = 9;
  EXPECT_EQ(FighterAttributes::Create(rare, fighter, 0).attack, 100);
}

TEST_F(CreatureAndWalletTest, CreationFillsTeamSlotsAndRefusesUnknownIds) {
  auto& app = AppDelegate::sharedManager();
  for (int i = 0; i < 7; ++i)
    ASSERT_NE(ProductData::CreateProductInDatabase(2808, false, 1, ""), nullptr);
  ASSERT_EQ(app.allProductData.size(), 7u);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(app.allProductData[i]->myFighter->GetFighterOrder(1), i + 1);
  EXPECT_EQ(app.allProductData[6]->myFighter->GetFighterOrder(1), -1);
  EXPECT_EQ(app.allProductData[0]->myFighter->skills.value_or(""), "8001-1");

  const int rows = Count("SELECT COUNT(*) FROM my_product");
  EXPECT_EQ(ProductData::CreateProductInDatabase(4242, false, 1, ""), nullptr);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_product"), rows);
  EXPECT_FALSE(ProductData::IsMyProduct(4242));

  const auto egg = ProductData::CreateProductInDatabase(2810, true, 1, "");
  ASSERT_NE(egg, nullptr);
  EXPECT_EQ(egg->myProduct->slot_info.value_or(""), "0,1");
  EXPECT_FALSE(ProductData::IsMyProduct(2810));
  EXPECT_EQ(ProductData::TotalActiveProductCount(2810), 1);
}

TEST_F(CreatureAndWalletTest, PurchaseChargesOnceAndRewardIsFree) {
  auto& wallet = ResourcesData::sharedManager();
  const auto eel = DBProductInfo::GetProductInfo(2810);  // "1,300;3,2"
  EXPECT_TRUE(ProductData::BuyProductFinal(eel, false));
  EXPECT_EQ(wallet.AmountOfResources(1), 1500);
  EXPECT_EQ(wallet.AmountOfResources(3), 22);
  EXPECT_TRUE(
      ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2850), true));  // reward: free
  EXPECT_EQ(wallet.AmountOfResources(3), 22);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_fighter WHERE ownership = 1"), 2);

  // Short of bucks: panel 107 opens with the price, nothing changes.
  int opened = 0;
  ProductHooks::Current().loadStorePanel = [&](int id) { opened = id; };
  EXPECT_FALSE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2850), false));
  EXPECT_EQ(opened, 107);
  EXPECT_EQ(AppDelegate::sharedManager().ProductBuyPrice, "3,50");
  // An unreadable price neither charges nor creates.
  EXPECT_FALSE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2811), false));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_product"), 2);
}

TEST_F(CreatureAndWalletTest, KilledPurchaseLeavesAllOrNothing) {
  for (const char* step : {"paid", "my_product", "my_fighter"}) {
    folders.End();  // the child opens its own run on the same data folder
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      Start();
      ProductHooks::Current().writeStep = [step](std::string_view at) {
        if (at == step) ::kill(::getpid(), SIGKILL);
      };
      ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2810), false);
      ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << step;
    Start();
    EXPECT_EQ(StoredAmount(1), 1800) << step;
    EXPECT_EQ(StoredAmount(3), 24) << step;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM my_product"), 0) << step;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM my_fighter"), 0) << step;
  }
  EXPECT_TRUE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2810), false));
  folders.End();
  Start();
  EXPECT_EQ(StoredAmount(1), 1500);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_product"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_fighter"), 1);
  EXPECT_EQ(AppDelegate::sharedManager().allProductData.size(), 1u);
}

// A write that fails while the caller's transaction is open fails that transaction: the opponents
// of a battle are replaced whole or not at all, whether the new row's insert or its skill-list
// repair fails. On its own, a failed opponent is logged and gives none.
TEST_F(CreatureAndWalletTest, AFailedOpponentWriteFailsTheCallersTransaction) {
  auto& player = DatabaseManager::Player();
  ASSERT_NE(ProductData::CreateOpponentFighterInDatabase(2808, 1, 1), nullptr);
  for (const char* failing : {"INSERT", "UPDATE"}) {
    SCOPED_TRACE(failing);
    player.exec(std::string("CREATE TRIGGER refuse BEFORE ") + failing +
                " ON my_fighter BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    bool threw = false;
    try {
      db::Transaction tx(player);
      DBMyFighter::DeleteOpponentDatabase();
      ProductData::CreateOpponentFighterInDatabase(2810, 3, 2);
      tx.Commit();
    } catch (const SQLite::Exception&) {
      threw = true;
    }
    EXPECT_TRUE(threw);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM my_fighter WHERE ownership = 2 AND battleid = 1"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM my_fighter WHERE battleid = 2"), 0);
    player.exec("DROP TRIGGER refuse");
  }
  player.exec(
      "CREATE TRIGGER refuse BEFORE INSERT ON my_fighter "
      "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  EXPECT_EQ(ProductData::CreateOpponentFighterInDatabase(2810, 3, 2), nullptr);
}

// A home showcase of five slots: `emptySlot` is its first free slot (-1 when the page is full);
// the page it is turned to is recorded.
void FakeShowcase(int emptySlot, std::vector<int>* pagesShown = nullptr) {
  auto& hooks = ProductHooks::Current();
  hooks.showcaseExists = [] { return true; };
  hooks.showcaseEmptySlot = [emptySlot] { return emptySlot; };
  hooks.showcaseMaxSlot = [] { return 5; };
  hooks.loadNewPage = [pagesShown] {
    if (pagesShown)
      pagesShown->push_back(engine::PlayerPrefs::GetInt(Constants::startPanelProductPage, -1));
  };
}

TEST_F(CreatureAndWalletTest, AFullShowcaseTurnsToThePageOfTheNewCreature) {
  // owned after the purchase -> the page that holds the newest creature, five to a page
  const std::pair<int, int> pages[] = {{1, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {15, 2}, {16, 3}};
  for (const auto& [owned, page] : pages)
    EXPECT_EQ(ProductData::ShowcasePageOfNewest(owned, 5), page) << owned;
  EXPECT_EQ(ProductData::ShowcasePageOfNewest(0, 5), 0);
  EXPECT_EQ(ProductData::ShowcasePageOfNewest(7, 0), 0);

  // The 10th creature bought while the first page is shown full: the showcase turns to page 1,
  // which holds creatures 6 to 10, not to an empty page 2.
  for (int i = 0; i < 9; ++i)
    ASSERT_NE(ProductData::CreateProductInDatabase(2808, false, 1, ""), nullptr);
  std::vector<int> shown;
  FakeShowcase(-1, &shown);
  ASSERT_TRUE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2810), true));
  ASSERT_EQ(AppDelegate::sharedManager().allProductData.size(), 10u);
  EXPECT_EQ(shown, std::vector<int>{1});
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::startPanelProductPage, -1), 1);
}

// The showcase slot a purchase takes is saved with it: a stop before the commit leaves nothing,
// a stop right after it leaves the creature in that slot.
TEST_F(CreatureAndWalletTest, AShowcaseSlotIsSavedWithThePurchase) {
  for (int i = 0; i < 2; ++i)
    ASSERT_NE(ProductData::CreateProductInDatabase(2808, false, 1, ""), nullptr);
  constexpr int kFreeSlotIndex = 4;  // the fifth showcase slot, team slot 5 (the creation's is 3)
  for (const char* stopAt : {"showcase slot", "saved"}) {
    SCOPED_TRACE(stopAt);
    folders.End();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      Start();
      FakeShowcase(kFreeSlotIndex);
      auto& hooks = ProductHooks::Current();
      const std::string step = stopAt;
      hooks.writeStep = [step](std::string_view at) {
        if (at == step) ::kill(::getpid(), SIGKILL);
      };
      hooks.marketReload = [step] {  // the first refresh after the purchase is saved
        if (step == "saved") ::kill(::getpid(), SIGKILL);
      };
      ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(2810), false);
      ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    Start();
    const auto& owned = AppDelegate::sharedManager().allProductData;
    if (std::string(stopAt) == "showcase slot") {
      EXPECT_EQ(owned.size(), 2u);
      EXPECT_EQ(StoredAmount(1), 1800);
    } else {
      ASSERT_EQ(owned.size(), 3u);
      EXPECT_EQ(owned.back()->myFighter->GetFighterOrder(1), kFreeSlotIndex + 1);
      EXPECT_EQ(StoredAmount(1), 1500);
    }
  }
}

}  // namespace

namespace {

TEST_F(CreatureAndWalletTest, AGrantTheStorageRefusesIsNotPaidAndStopsTheRun) {
  auto& wallet = ResourcesData::sharedManager();
  const int before = wallet.AmountOfResources(1);
  // Another process holds the player file longer than the wait for a lock.
  const auto file = DatabaseManager::Player().getFilename();
  {
    testsupport::LockHolder other(file);
    ASSERT_TRUE(other.holding());
    EXPECT_FALSE(wallet.AddResource(1, 100, true));
  }

  EXPECT_EQ(wallet.AmountOfResources(1), before);  // not shown as paid
  EXPECT_EQ(StoredAmount(1), before);
  auto& stop = engine::Process::Current().Get<engine::StopRequest>();
  ASSERT_TRUE(stop.requested());
  EXPECT_EQ(stop.exitCode(), 2);
  EXPECT_NE(stop.message().find("the wallet change was not saved"), std::string::npos);
  EXPECT_NE(stop.message().find("scores.sqlite"), std::string::npos);
}

}  // namespace
