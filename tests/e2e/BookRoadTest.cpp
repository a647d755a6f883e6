// The village's book, its resource bar and the arena start panel's creature section, played in
// the real game: the map hub's Book button, the start panel's model and its section's browse,
// level-up and buy, the player database read from its file.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/resources/WalletHooks.h"
#include "src/data/users/DBUserInfo.h"
#include "src/modes/arena/brawl/screens/StartPanel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shop/adreward/AdRequestPanel.h"
#include "src/village/book/PanelSharkWorlds.h"
#include "src/village/olderupgrade/ProductUpgrade.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

// The resource id of coins, the same number as resid in the resources table.
constexpr int kCoins = 1;
constexpr const char* kCampButton = "VillageButtons/buttonKelpMap";
constexpr const char* kBook = "BookProduct";
constexpr const char* kSection = "AnimationCanvas/StartPanel/ProductUpgrade";

class BookRoad : public ::testing::Test {
 protected:
  // Declared before game_, which takes its data folder from it; members are destroyed in reverse
  // order, so the folder outlives the game.
  testsupport::TempDir dir_{"deepfin-e2e-book"};
  e2e::GameRun game_{dir_.path() / "data"};

  void SetUp() override {
    // A fatal failure inside the helper ends only the helper. The wrapper stops SetUp as well.
    ASSERT_NO_FATAL_FAILURE(e2e::PassStartUp(game_));
    ASSERT_TRUE(game_.WaitFor(kSection, 1.0f)) << "no creature section on the start panel";
  }

  // Opens its own read-only connection for each call, so it sees what the game has committed to
  // the file and not what it merely holds in memory. A query without a result row throws.
  int Query(const std::string& sql) const {
    SQLite::Database db((game_.dataDir() / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    return db.execAndGet(sql).getInt();
  }
  // A missing amount reads as -1, which no expected balance equals.
  long long Coins() const { return game_.ResourceAmount(kCoins).value_or(-1); }
  static ProductUpgrade& Section() { return *ProductUpgrade::sharedManager(); }
  static void SetCoins(int amount) {
    ResourcesData& wallet = ResourcesData::sharedManager();
    // The wallet takes a difference, not a total: going from 1800 to 12000 adds 10200, and a lower
    // target adds a negative amount.
    wallet.AddResource(kCoins, amount - wallet.AmountOfResources(kCoins), true);
  }
  // Owned creatures up to `count`, made from the not-bought list.
  static void OwnCreatures(std::size_t count) {
    // A reference to the live list: the loop ends because creating a creature makes this list
    // longer. The asserts return on failure, which keeps a creation that fails from looping
    // forever.
    auto& owned = AppDelegate::sharedManager().allProductData;
    while (owned.size() < count) {
      const auto notBought = ProductData::GetAllNotBuyProduct();
      ASSERT_FALSE(notBought.empty());
      ASSERT_TRUE(ProductData::CreateProductInDatabase(notBought.front()->productid, false, 1, ""));
    }
  }
  // Goes the player's way to the book, through the map hub and its level-up button. The calling
  // test must have its creatures ready before this, as the rows are checked right after opening.
  void OpenBook() {
    ASSERT_TRUE(game_.Tap(kCampButton)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor("KelpMap/btnLevelUp", 1.0f));
    game_.Step();
    // The start panel's strip and section sit on a canvas above the map hub: they step aside.
    EXPECT_EQ(game_.TopmostAt("KelpMap/Coins").find("StartPanel"), std::string::npos)
        << game_.TopmostAt("KelpMap/Coins");
    EXPECT_FALSE(Tidebrawl::StartPanel::SharedManager()->animProduct->activeInHierarchy());
    ASSERT_TRUE(game_.Tap("KelpMap/btnLevelUp")) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kBook, 1.0f)) << "the book did not open";
  }
};

TEST_F(BookRoad, TheBookShowsEveryOwnedCreatureThreeToARowWhileTheStartPanelStepsAside) {
  OwnCreatures(7);
  OpenBook();
  const std::string rows = std::string(kBook) + "/myScroller/Content/";
  // Seven creatures at three to a row fill Row0 and Row1 and leave one in Row2, so Row2 has Cell0
  // alone and there is no Row3.
  EXPECT_TRUE(game_.Has(rows + "Row2"));
  EXPECT_FALSE(game_.Has(rows + "Row3"));
  EXPECT_TRUE(game_.Has(rows + "Row2/Cell0"));
  EXPECT_FALSE(game_.Has(rows + "Row2/Cell1"));
  EXPECT_FALSE(game_.Has(rows + "Row2/Cell2"));
  const auto& first = AppDelegate::sharedManager().allProductData.front();
  // The two fallbacks differ, so a missing label and a missing name do not pass as equal.
  EXPECT_EQ(game_.TextOf(rows + "Row0/Cell0/imgNameBar/nameText").value_or(""),
            first->myFighter->fighter_name.value_or("?"));
  ASSERT_NE(Tidebrawl::StartPanel::SharedManager(), nullptr);
  EXPECT_FALSE(Tidebrawl::StartPanel::SharedManager()->modelShown());
  EXPECT_FALSE(Tidebrawl::StartPanel::SharedManager()->animProduct->activeInHierarchy());

  ASSERT_TRUE(game_.Tap(std::string(kBook) + "/crossButton")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone(kBook, 1.0f));
  // Closing the book must undo the hiding, or the start panel would stay without its creature.
  EXPECT_TRUE(Tidebrawl::StartPanel::SharedManager()->modelShown());
  EXPECT_TRUE(Tidebrawl::StartPanel::SharedManager()->animProduct->activeInHierarchy());
}

TEST_F(BookRoad, TheResourceBarShowsTheLevelInFullAndAmountsShort) {
  auto& user = *AppDelegate::sharedManager().userInfo;
  user.level = 12000;
  // The new level has to be in place before SetCoins, whose refresh is what puts it on the bar.
  user.UpdateDatabase(false);
  SetCoins(12000);  // refreshes the bar
  // Level and coins hold the same number, so the texts differ by format alone: 12000 in full
  // against 12 K.
  EXPECT_EQ(game_.TextOf("QvrnScorebar/Counters/Level/Value").value_or(""), "12000");
  EXPECT_EQ(game_.TextOf("QvrnScorebar/Counters/Coins/Value").value_or(""), "12 K");
  EXPECT_EQ(game_.TextOf(std::string(kSection) + "/Coins/Value").value_or(""), "12 K");
}

TEST_F(BookRoad, TheSectionsLevelUpPaysOnceAndLogsNoEventAndAShortfallOpensThePrompt) {
  ASSERT_TRUE(Section().ShowsOwned());
  ProductData& shown = *Section().productData;
  const int price = ResourcesData::GetAmountResource(shown.strFighterUpdatePrice, kCoins);
  // A price of zero would make the shortfall below a negative balance and let the payment check
  // pass without a payment.
  ASSERT_GT(price, 0);

  // One coin short is the closest case that must be refused: level and balance stay as they were
  // and the prompt asks for coins.
  SetCoins(price - 1);
  Section().UpgradeCallBack();
  game_.Step();
  EXPECT_EQ(Query("SELECT my_level FROM my_product"), 1);
  EXPECT_EQ(Coins(), price - 1);
  ASSERT_NE(AdRequestPanel::sharedInstance(), nullptr) << "no shortfall prompt";
  EXPECT_EQ(AdRequestPanel::sharedInstance()->RewardType, 1);
  // The prompt is closed first because the level-up below is a real tap, which has to reach the
  // section's button.
  AdRequestPanel::sharedInstance()->Close();
  game_.Step();
  SetCoins(1800);

  // Copied now, because shown refers to the live creature and its power changes with the level-up.
  const int power = shown.myFighter->power;
  ASSERT_TRUE(game_.Tap(std::string(kSection) + "/ProductUpgradeHolder/btnUpdateButton"))
      << game_.lastError();
  game_.Step();
  EXPECT_EQ(Coins(), 1800 - price);
  // Creature and fighter are separate rows that both carry the level, and they have to move to 2
  // together.
  EXPECT_EQ(Query("SELECT my_level FROM my_product"), 2);
  EXPECT_EQ(Query("SELECT fighter_level FROM my_fighter WHERE ownership = 1"), 2);
  EXPECT_GT(shown.myFighter->power, power);
  EXPECT_EQ(game_.TextOf(std::string(kSection) + "/ProductUpgradeHolder/txtLVL")
                .value_or("")
                .substr(0, 2),
            "2/");
  const auto events = game_.AnalyticsEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "LevelUp"), 0);
}

TEST_F(BookRoad, ALevelUpIntoTheAdultAgePlaysTheEvolveEffectAndOnePastItDoesNot) {
  ProductData& shown = *Section().productData;
  SetCoins(100000);
  // From 10 the level-up reaches 11 and the effect plays; from 11 it reaches 12 and no effect may
  // appear. The age level reads 4 after both.
  for (const int from : {10, 11}) {
    shown.myProduct->my_tier = 1;
    shown.myProduct->my_level = from;
    // The level was set directly on the object, so the row, the update info and the panel's model
    // are brought in line with it before the level-up starts from there.
    shown.myProduct->UpdateDatabase();
    shown.SetUpdateInfo();
    Tidebrawl::StartPanel::SharedManager()->LoadProduct(0);
    game_.Step();
    // Taken by value before the level-up, as the place the model must still hold afterwards.
    const engine::Vector3 stands =
        Tidebrawl::StartPanel::SharedManager()->animProduct->transform().position();
    Section().UpgradeCallBack();
    game_.Step();
    EXPECT_EQ(shown.myProduct->my_level, from + 1);
    EXPECT_EQ(game_.Has("EvolveFX"), from + 1 == 11) << "level " << from + 1;
    // Gives the effect time to play out before the model's age and position are compared.
    game_.Advance(4.0f);
    EXPECT_EQ(Tidebrawl::StartPanel::SharedManager()->currentAgeLevel, 4);
    // The effect turns the model where it stands: it stays beside the section.
    const engine::Vector3 after =
        Tidebrawl::StartPanel::SharedManager()->animProduct->transform().position();
    EXPECT_NEAR(after.x, stands.x, 1e-3f);
    EXPECT_NEAR(after.y, stands.y, 1e-3f);
    EXPECT_NEAR(after.z, stands.z, 1e-3f);
  }
}

TEST_F(BookRoad, BrowsingStopsAtBothEndsAndVariantBOffersNoRewardCreature) {
  ProductUpgrade& section = Section();
  EXPECT_EQ(section.selectedIndex, 0);
  EXPECT_FALSE(game_.Has(std::string(kSection) + "/btnLeft"));
  // At the first entry a step back is ignored instead of wrapping round to the last one. The
  // callback is called directly because there is no left button to tap.
  section.ChangeSelectedProductCallback(-1);
  EXPECT_EQ(section.selectedIndex, 0);
  ASSERT_TRUE(game_.Tap(std::string(kSection) + "/btnRight")) << game_.lastError();
  EXPECT_EQ(section.selectedIndex, 1);
  EXPECT_FALSE(section.ShowsOwned());  // the first creature not bought, as a silhouette
  const int last = section.EntryCount() - 1;
  // An index past the end is pulled back to the last entry, so callers may pass one that has
  // become too large.
  section.Initialize(last + 5);
  EXPECT_EQ(section.selectedIndex, last);
  section.ChangeSelectedProductCallback(1);
  EXPECT_EQ(section.selectedIndex, last);
  game_.Step();
  EXPECT_FALSE(game_.Has(std::string(kSection) + "/btnRight"));

  const std::size_t shared = ProductData::GetAllNotBuyProduct().size();
  // The variant is switched while the game runs, and the section has to follow it without a
  // restart.
  engine::PlayerPrefs::SetInt(Constants::domainId, 2);
  const std::vector<int> rewards{2375, 2317, 2864};
  const int n = static_cast<int>(AppDelegate::sharedManager().allProductData.size());
  // Owned creatures take the first n entries, so the creatures on offer start at index n. Each of
  // them is shown in turn and its name compared with the three rewards.
  for (int i = n; i < section.EntryCount(); ++i) {
    section.Initialize(i);
    const std::string name = game_.TextOf(std::string(kSection) + "/txtProductName").value_or("");
    for (int id : rewards) {
      const auto info = DBProductInfo::FindProductInfo(id);
      ASSERT_TRUE(info);
      EXPECT_NE(name, info->product_name.value_or("")) << "entry " << i;
    }
  }
  // Three reward creatures drop out of the offers. With one creature owned and 10 not bought, that
  // leaves 1 + 10 - 3 = 8 entries.
  EXPECT_EQ(section.EntryCount(), n + static_cast<int>(shared) - 3);
  EXPECT_EQ(ProductData::GetAllNotBuyProduct().size(), shared);  // the buy list keeps them
}

TEST_F(BookRoad, ABuyPaysAndCreatesTheCreatureTogetherWithoutTheShopsStatistics) {
  ProductUpgrade& section = Section();
  SetCoins(1'000'000);
  const int bought = AppDelegate::GetProductBoughtCount();
  section.Initialize(1);
  // Only one creature is owned, so entry 1 is the first of the not-bought list. It is fetched
  // before the purchase because the creature leaves that list once bought.
  const auto target = ProductData::GetAllNotBuyProduct().front();
  const int price = ResourcesData::GetAmountResource(target->buy_price.value_or(""), kCoins);

  // A write that fails half-way leaves the coins and the rows as they were.
  ProductHooks::Current().writeStep = [](std::string_view step) {
    if (step == "my_fighter") throw SQLite::Exception("disk full");
  };
  section.BuyProduct();
  // Cleared before the second attempt, which would otherwise fail in the same way.
  ProductHooks::Current().writeStep = {};
  EXPECT_EQ(Coins(), 1'000'000);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM my_product"), 1);

  // Selects the same offer again, so the second buy does not depend on where the failed one left
  // the section.
  section.Initialize(1);
  section.BuyProduct();
  EXPECT_EQ(Coins(), 1'000'000 - price);
  EXPECT_EQ(Query("SELECT COUNT(*) FROM my_product WHERE productid = " +
                  std::to_string(target->productid)),
            1);
  EXPECT_TRUE(ProductData::IsMyProduct(target->productid));
  EXPECT_EQ(AppDelegate::GetProductBoughtCount(), bought);
  // A new creature goes to the front of the owned entries, so the section moves from index 1 to 0.
  EXPECT_EQ(section.selectedIndex, 0);  // the newest creature, shown owned
  EXPECT_EQ(section.productData->productInfo->productid, target->productid);
}

TEST_F(BookRoad, TheWorldsPanelListsFiveWorldsThatOnlyLogTheirNumber) {
  UIManager* ui = UIManager::sharedManager();
  ASSERT_TRUE(ui && ui->GameCanvas);
  // The panel is built straight from its template under the game canvas, and the step after it
  // lets its list come up.
  engine::GameObject* panel = PanelRegistry::Current().InstantiateTemplate(
      PanelSharkWorlds::kTemplateName, &ui->GameCanvas->transform());
  ASSERT_NE(panel, nullptr);
  game_.Step();
  const std::string worlds = "PanelSharkWorlds/myScroller/Content/";
  // Worlds are numbered from 0, so five of them end at World4.
  EXPECT_TRUE(game_.Has(worlds + "World4"));
  EXPECT_FALSE(game_.Has(worlds + "World5"));
  const long long coins = Coins();
  // Capturing starts right before the tap, so the single line counted below comes from this
  // button. The number logged is the same zero-based one as in the world's name.
  testsupport::LogCapture log;
  ASSERT_TRUE(game_.Tap(worlds + "World2/btnEquip")) << game_.lastError();
  EXPECT_EQ(log.Count("goto world number ........2"), 1);
  EXPECT_EQ(Coins(), coins);
}

// tests/e2e/book-road.txt in a full headless run: the start panel's section browsed, a creature
// bought there and levelled up; the book opened from the map hub, scrolled and closed.
TEST(BookRoadScript, PlaysThroughInAFullRun) {
  testsupport::TempDir dir{"deepfin-e2e-book-script"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "book-road");
  const auto data = dir.path() / "data";
  // The database is opened only after the script's run has returned, so the checks see what the
  // run left on disk.
  const int code = e2e::PlayScript(
      std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/book-road.txt", data, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "04-book.png"));
  SQLite::Database db((data / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  // The starting creature and the one bought.
  EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM my_product").getInt(), 2);
  // The creature bought is the newest row, and the one levelled up.
  EXPECT_EQ(
      db.execAndGet("SELECT my_level FROM my_product ORDER BY my_productid DESC LIMIT 1").getInt(),
      2);
  // A new player starts with 1800 coins; after the purchase and the level-up more than 5 of them
  // must be gone.
  EXPECT_LT(db.execAndGet("SELECT amount FROM resources WHERE resid = 1").getInt(), 1800 - 5);
}

}  // namespace
