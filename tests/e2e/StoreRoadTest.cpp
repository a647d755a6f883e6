// The creature shops played in the real game: the random buy (panel 104) with its roulette, the
// creature buy list (panel 2) and its detail popup (panel 201), the player file read from disk.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPath.h"
#include "src/core/AppDelegate.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/screens/ProductRewardProgress.h"
#include "src/modes/arena/brawl/screens/StartPanel.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/village/olderupgrade/ProductUpgrade.h"
#include "src/village/store/BuyProduct.h"
#include "src/village/store/PanelProductDetail.h"
#include "src/village/store/PanelTBBuyProduct.h"
#include "src/village/store/ProductForRewad.h"
#include "src/village/store/StoreRules.h"
#include "src/village/store/TBBuyProductItemCell.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr int kCoins = 1;
constexpr const char* kHub = "StartPanelFight/btnPlay";
constexpr const char* kShopButton = "StartPanel/BuyProductButton";
constexpr const char* kRandomBuy = "PanelTBBuyProduct";
constexpr const char* kBuy = "PanelTBBuyProduct/Board/btnBuyProduct";
constexpr const char* kPrice = "PanelTBBuyProduct/Board/txtBuyProductValue";
constexpr const char* kRandomClose = "PanelTBBuyProduct/btnCross";
constexpr const char* kList = "BuyProduct";
constexpr const char* kPopup = "PanelProductDetail";

e2e::GameRun::Options Fine() {
  e2e::GameRun::Options options;
  options.frameSeconds = 0.01f;  // the roulette's 0.15 s steps to a hundredth
  return options;
}

class StoreRoad : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-store"};
  e2e::GameRun game_{dir_.path() / "data", Fine()};

  void SetUp() override { StartAndPassStartUp(); }

  void StartAndPassStartUp() { ASSERT_NO_FATAL_FAILURE(e2e::PassStartUp(game_)); }

  int Query(const std::string& sql) const {
    SQLite::Database db((game_.dataDir() / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    return db.execAndGet(sql).getInt();
  }
  int OwnedRows() const { return Query("SELECT COUNT(*) FROM my_product"); }
  long long Coins() const { return game_.ResourceAmount(kCoins).value_or(-1); }
  std::set<int> OwnedIds() const {
    std::set<int> ids;
    for (const auto& model : AppDelegate::sharedManager().allProductData)
      ids.insert(model->myProduct->productid);
    return ids;
  }

  void OpenRandomBuy() {
    ASSERT_TRUE(game_.Tap(kShopButton)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kBuy, 1.0f)) << "the random buy did not open";
  }
  void OpenRandomBuyShort() {
    ASSERT_TRUE(game_.Tap(kShopButton)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor("PanelTBBuyProduct/Board/btnNotBuyProduct", 1.0f));
  }
  PanelTBBuyProduct& RandomBuy() const { return *PanelTBBuyProduct::SharedManager(); }

  // Steps until the roulette has finished.
  void WatchRoulette(float seconds) {
    ASSERT_TRUE(
        game_.WaitUntil([] { return !PanelTBBuyProduct::SharedManager()->Rolling(); }, seconds));
  }
};

TEST_F(StoreRoad, ARandomBuyRollsElevenHighlightsAndBuysANewCreatureOfTheCentredPage) {
  // Three creatures owned: the price is 300 coins.
  for (int id : {2826, 2821})
    ASSERT_NE(ProductData::CreateProductInDatabase(id, false, 1, ""), nullptr);
  OpenRandomBuy();
  EXPECT_EQ(game_.TextOf(kPrice).value_or(""), "Price: 300");
  // Turn to the second page: the roulette runs on the page in the middle of the view.
  ASSERT_TRUE(game_.Drag("PanelTBBuyProduct/Board/myScroller", {-700, 0}, 0.3f));
  game_.Advance(1.0f);
  const int page = RandomBuy().CentredPage();
  ASSERT_GE(page, 1);
  const auto pageEntries = StoreRules::PageOf(RandomBuy().allProductInfo, page, 9);
  const auto before = OwnedIds();
  const long long coins = Coins();
  const int rows = OwnedRows();

  ASSERT_TRUE(game_.Tap(kBuy)) << game_.lastError();
  game_.Advance(0.5f);
  ASSERT_TRUE(game_.Tap(kBuy));  // a second press while it rolls changes nothing
  WatchRoulette(3.0f);

  ASSERT_EQ(RandomBuy().highlightCount, 11);
  EXPECT_EQ(OwnedRows(), rows + 1);
  EXPECT_EQ(Coins(), coins - 300);
  EXPECT_EQ(game_.TextOf(kPrice).value_or(""), "Price: 400");
  const auto after = OwnedIds();
  std::vector<int> added;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                      std::back_inserter(added));
  ASSERT_EQ(added.size(), 1u);
  EXPECT_TRUE(std::any_of(pageEntries.begin(), pageEntries.end(),
                          [&](const auto& info) { return info->productid == added[0]; }))
      << added[0] << " is not on page " << page;
}

// The pages turn by the arrows beside the page number and by swipes, and always come to rest on a
// whole page: a quick stroke turns one page however short it is, a slow one that moved less than
// half a page goes back, one that moved more goes on.
TEST_F(StoreRoad, ThePagesTurnByTheArrowsAndSwipesAndRestOnWholePages) {
  constexpr const char* kPrevious = "PanelTBBuyProduct/Board/btnPreviousPage";
  constexpr const char* kNext = "PanelTBBuyProduct/Board/btnNextPage";
  constexpr const char* kPages = "PanelTBBuyProduct/Board/myScroller";
  constexpr float kWidth = TBBuyProductItemCell::kWidth;
  OpenRandomBuy();
  const int count = StoreRules::PageCount(static_cast<int>(RandomBuy().allProductInfo.size()), 9);
  ASSERT_GE(count, 3);
  const std::string of = " / " + std::to_string(count);
  const auto expectPage = [&](int page) {
    game_.Advance(0.5f);
    EXPECT_NEAR(RandomBuy().ScrollOffset(), kWidth * static_cast<float>(page), 0.01f);
    EXPECT_EQ(RandomBuy().CentredPage(), page);
    EXPECT_EQ(game_.TextOf("PanelTBBuyProduct/Board/txtPage").value_or(""),
              std::to_string(page + 1) + of);
    EXPECT_EQ(game_.Has(kPrevious), page > 0);
    EXPECT_EQ(game_.Has(kNext), page < count - 1);
  };
  expectPage(0);
  ASSERT_TRUE(game_.Tap(kNext)) << game_.lastError();
  expectPage(1);
  ASSERT_TRUE(game_.Drag(kPages, {-300, 0}, 0.1f));  // a quick, short stroke
  expectPage(2);
  ASSERT_TRUE(game_.Drag(kPages, {300, 0}, 3.0f));  // slow, less than half a page
  expectPage(2);
  ASSERT_TRUE(game_.Drag(kPages, {600, 0}, 3.0f));  // slow, more than half a page
  expectPage(1);
  ASSERT_TRUE(game_.Tap(kPrevious)) << game_.lastError();
  expectPage(0);
  for (int page = 1; page < count; ++page) {
    ASSERT_TRUE(game_.Tap(kNext)) << game_.lastError();
    expectPage(page);
  }
  ASSERT_TRUE(game_.Drag(kPages, {-600, 0}, 0.1f));  // past the last page: it stays
  expectPage(count - 1);
}

// The arena start panel's creature section shows the creature the random buy chose, also when a
// creature added meanwhile left the section's index unchanged; its model stands in the section's
// window, not loose in the home.
TEST_F(StoreRoad, TheArenaSectionShowsTheRandomBuysCreatureInItsWindow) {
  ASSERT_NE(ProductData::CreateProductInDatabase(2826, false, 1, ""), nullptr);
  OpenRandomBuy();
  ASSERT_TRUE(game_.Tap(kBuy)) << game_.lastError();
  WatchRoulette(3.0f);
  const int chosen = engine::PlayerPrefs::GetInt("SelectedProdcutId", 0);
  ASSERT_NE(chosen, 2808);
  ASSERT_TRUE(game_.Tap(kRandomClose)) << game_.lastError();
  game_.Advance(0.5f);
  EXPECT_EQ(game_.TextOf("ProductUpgrade/txtProductName").value_or(""),
            DBProductInfo::GetProductInfo(chosen)->product_name.value_or("?"));
  EXPECT_EQ(ProductUpgrade::sharedManager()->selectedIndex, 0);  // the newest comes first

  auto* start = Tidebrawl::StartPanel::SharedManager();
  ASSERT_NE(start, nullptr);
  engine::GameObject* model = start->animProduct.get();
  engine::GameObject* window = engine::UiPath::Find("ProductUpgrade/ModelWindow");
  ASSERT_NE(model, nullptr);
  ASSERT_NE(window, nullptr);
  const engine::Vector3 at =
      engine::Camera::main()->WorldToScreenPoint(model->transform().position());
  const engine::Rect frame = engine::RectTransform::Of(*window).screenRect();
  EXPECT_TRUE(frame.Contains({at.x, at.y}))
      << "the model stands at " << at.x << "," << at.y << ", the window spans " << frame.x << ","
      << frame.y << " " << frame.width << "x" << frame.height;
}

TEST_F(StoreRoad, TheHighlightsAre015SecondsApartAndTheBuyFollowsTheLast) {
  OpenRandomBuy();
  const int rows = OwnedRows();
  ASSERT_TRUE(game_.Tap(kBuy)) << game_.lastError();
  std::vector<float> at;
  float t = 0;
  int seen = RandomBuy().highlightCount;
  at.push_back(0);
  float boughtAt = -1;
  while (t < 3.0f) {
    game_.Step();
    t += 0.01f;
    if (RandomBuy().highlightCount > seen) {
      seen = RandomBuy().highlightCount;
      at.push_back(t);
    }
    if (boughtAt < 0 && OwnedRows() > rows) boughtAt = t;
  }
  ASSERT_EQ(at.size(), 11u);
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.15f, 0.011f) << i;
  EXPECT_NEAR(boughtAt, 1.65f, 0.03f);
}

// The battle result's Summon: the home opens the random buy once it is back.
TEST_F(StoreRoad, TheBattleResultsSummonOpensTheRandomBuyAtHome) {
  AppDelegate::sharedManager().selectedBattle = 999;  // nobody to fight: the loss panel at once
  engine::Process::Current().scenes().LoadScene(1);
  ASSERT_TRUE(game_.WaitFor("FightLoose/Box/btnSummon", 5.0f));
  ASSERT_TRUE(game_.Tap("FightLoose/Box/btnSummon")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kBuy, 8.0f)) << "the home did not open the random buy";
  EXPECT_EQ(AppDelegate::sharedManager().startPanelIndex, -1);
  ASSERT_TRUE(game_.Tap(kRandomClose)) << game_.lastError();
  EXPECT_TRUE(game_.WaitGone(kRandomBuy, 1.0f));
  EXPECT_TRUE(game_.Has(kHub));
}

TEST_F(StoreRoad, ClosingDuringTheRouletteBuysNothing) {
  OpenRandomBuy();
  const long long coins = Coins();
  const int rows = OwnedRows();
  ASSERT_TRUE(game_.Tap(kBuy)) << game_.lastError();
  game_.Advance(0.8f);
  ASSERT_TRUE(game_.Tap(kRandomClose)) << game_.lastError();
  game_.Advance(2.0f);
  EXPECT_FALSE(game_.Has(kRandomBuy));
  EXPECT_EQ(OwnedRows(), rows);
  EXPECT_EQ(Coins(), coins);
  EXPECT_TRUE(game_.Has(kHub));
}

TEST_F(StoreRoad, ATapOnAnOwnedTileSelectsItAndALockedTileDoesNothing) {
  ASSERT_NE(ProductData::CreateProductInDatabase(2826, false, 1, ""), nullptr);
  OpenRandomBuy();
  const auto& list = RandomBuy().allProductInfo;
  const auto tileOf = [&](int id) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [id](const auto& info) { return info->productid == id; });
    const int index = static_cast<int>(it - list.begin());
    return "PanelTBBuyProduct/Board/myScroller/Content/Page" + std::to_string(index / 9) + "/Tile" +
           std::to_string(index % 9);
  };
  ASSERT_TRUE(game_.Tap(tileOf(2826))) << game_.lastError();
  game_.Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedProdcutId", 0), 2826);
  EXPECT_TRUE(game_.Has(tileOf(2826) + "/imgCellSelected"));
  EXPECT_FALSE(game_.Has(tileOf(2808) + "/imgCellSelected"));
  ASSERT_TRUE(game_.Tap(tileOf(2821))) << game_.lastError();  // not owned
  game_.Step();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SelectedProdcutId", 0), 2826);
}

TEST_F(StoreRoad, TheBuyListShowsAllowedCreaturesFirstAndBuysThroughThePopup) {
  AppDelegate::sharedManager().userInfo->level = 5;
  ASSERT_TRUE(game_.Tap("StartPanelProduct/2")) << game_.lastError();  // an empty showcase slot
  ASSERT_TRUE(game_.WaitFor(kList, 1.0f)) << "the buy list did not open";
  EXPECT_EQ(game_.TextOf("BuyProduct/Header/lblTitle").value_or(""), "ALL SHARKS");
  const auto& listed = BuyProduct::SharedManager()->allProductInfo;
  std::vector<int> levels;
  for (const auto& info : listed) levels.push_back(info->level);
  ASSERT_GE(levels.size(), 8u);
  EXPECT_TRUE(std::none_of(levels.begin(), levels.end(), [](int l) { return l <= 0; }));
  // 5, 4, 3, 2 (no creature of level 1), then 6 upward.
  EXPECT_EQ(std::vector<int>(levels.begin(), levels.begin() + 5),
            (std::vector<int>{5, 4, 3, 2, 6}));
  EXPECT_TRUE(std::is_sorted(levels.begin() + 4, levels.end()));
  EXPECT_TRUE(game_.Has("BuyProduct/myScroller/Content/Item0/newSignHolder"));
  EXPECT_FALSE(game_.Has("BuyProduct/myScroller/Content/Item1/newSignHolder"));

  const auto first = listed.front();
  const long long coins = Coins();
  const int price = StoreRules::ParsePrice(first->buy_price.value_or(""))->amount;
  ASSERT_TRUE(game_.Tap("BuyProduct/myScroller/Content/Item0/btnBuyProduct")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kPopup, 1.0f)) << "the detail popup did not open";
  EXPECT_EQ(game_.TextOf("PanelProductDetail/Header/txtProductName"), first->product_name);
  EXPECT_TRUE(game_.Has("PanelProductDetail/Card/btnBuy"));
  EXPECT_FALSE(game_.Has("PanelProductDetail/Card/btnPlay"));
  ASSERT_TRUE(game_.Tap("PanelProductDetail/Card/btnBuy")) << game_.lastError();
  game_.Advance(0.2f);
  EXPECT_FALSE(game_.Has(kPopup));
  EXPECT_FALSE(game_.Has(kList));
  EXPECT_EQ(Query("SELECT COUNT(*) FROM my_product WHERE productid = " +
                  std::to_string(first->productid)),
            1);
  EXPECT_EQ(Coins(), coins - price);
  // The arena start panel, stepped aside under the list and the popup, is back and usable.
  game_.Step(2);
  EXPECT_EQ(game_.TopmostAt("StartPanel/BuyProductButton"),
            "AnimationCanvas/StartPanel/BuyProductButton");
}

TEST_F(StoreRoad, AChestOnlyCreatureShowsTheGoToChestButtonAndNoPrice) {
  ASSERT_TRUE(game_.Tap("StartPanelProduct/2")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kList, 1.0f));
  ASSERT_TRUE(game_.Tap("BuyProduct/myScroller/Content/Item0/btnBuyProduct")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kPopup, 1.0f));
  auto chestOnly = std::make_shared<DBProductInfo>(*DBProductInfo::GetProductInfo(2821));
  chestOnly->level = -99;
  PanelProductDetail::SharedManager()->InitializeProductDetail(chestOnly);
  game_.Step();
  EXPECT_TRUE(game_.Has("PanelProductDetail/Card/btnGoToChest"));
  EXPECT_FALSE(game_.Has("PanelProductDetail/Card/btnBuy"));
  EXPECT_FALSE(game_.Has("PanelProductDetail/Card/btnPlay"));
  const int rows = OwnedRows();
  ASSERT_TRUE(game_.Tap("PanelProductDetail/Card/btnGoToChest")) << game_.lastError();
  game_.Advance(0.2f);
  EXPECT_FALSE(game_.Has(kPopup));
  EXPECT_TRUE(game_.Has(kList));  // only the popup closes
  EXPECT_EQ(OwnedRows(), rows);
}

// Short of coins: the random buy shows its not-affordable button, which buys nothing; the popup's
// buy opens the shortfall prompt and the popup stays.
TEST_F(StoreRoad, ShortOfCoinsNothingIsBoughtOrCharged) {
  ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kCoins, 50));
  const int rows = OwnedRows();
  OpenRandomBuyShort();
  EXPECT_FALSE(game_.Has(kBuy));
  ASSERT_TRUE(game_.Tap("PanelTBBuyProduct/Board/btnNotBuyProduct")) << game_.lastError();
  game_.Advance(2.0f);
  EXPECT_EQ(RandomBuy().highlightCount, 0);
  ASSERT_TRUE(game_.Tap(kRandomClose)) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone(kRandomBuy, 1.0f));

  ASSERT_TRUE(game_.Tap("StartPanelProduct/2")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kList, 1.0f));
  ASSERT_TRUE(game_.Tap("BuyProduct/myScroller/Content/Item0/btnBuyProduct")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kPopup, 1.0f));
  ASSERT_TRUE(game_.Tap("PanelProductDetail/Card/btnBuy")) << game_.lastError();
  game_.Advance(0.5f);
  EXPECT_TRUE(game_.Has("IAPSmall") || game_.Has("IapSmallAdPrompter")) << "no shortfall prompt";
  EXPECT_TRUE(game_.Has(kPopup));
  EXPECT_EQ(OwnedRows(), rows);
  EXPECT_EQ(Coins(), 50);
}

// Closing the list asks for the small cross-promotion once 100 Brawl rounds were played (the
// default of "EnableCrossPromoMiniRectLevel"), not after 99.
TEST_F(StoreRoad, ClosingTheListAfter100RoundsShowsTheSmallCrossPromotion) {
  for (const int rounds : {99, 100}) {
    SCOPED_TRACE(rounds);
    Tidebrawl::GameManager::Instance()->TotalGameCount = rounds;
    ASSERT_TRUE(game_.Tap("StartPanelProduct/2")) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kList, 1.0f));
    testsupport::LogCapture log;
    ASSERT_TRUE(game_.Tap("BuyProduct/Header/btnCross")) << game_.lastError();
    game_.Step(3);
    const bool asked = log.Count("CPMINI_VIDEO AD NOT READY") > 0 ||
                       Tovrik::AdLoader::Instance()->currentlyShowingCrossPromoMiniRect;
    EXPECT_EQ(asked, rounds >= 100);
  }
}

TEST_F(StoreRoad, AnEmptyBuyListAsksThePlayerToStayOnline) {
  for (const auto& info : DBProductInfo::GetAllProductInfo()) {
    if (!ProductData::IsMyProduct(info->productid) && info->level > 0)
      ASSERT_NE(ProductData::CreateProductInDatabase(info->productid, false, 1, ""), nullptr);
  }
  game_.End();  // the next start shows the market button of a full showcase
  StartAndPassStartUp();
  EXPECT_EQ(game_.TopmostAt("StartPanelFight/btnMarket"),
            "Canvas1080_1920/StartPanelFight/btnMarket");  // not covered
  ASSERT_TRUE(game_.Tap("StartPanelFight/btnMarket")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kList, 1.0f));
  EXPECT_EQ(game_.TextOf("BuyProduct/noProductLeft/txtNoProductLeft").value_or(""),
            "Stay Online to get more Shark");
  ASSERT_TRUE(game_.Tap("BuyProduct/Header/btnCross")) << game_.lastError();
  EXPECT_TRUE(game_.WaitGone(kList, 1.0f));
}

TEST_F(StoreRoad, TheBrawlRewardListIsTheStoresList) {
  EXPECT_STREQ(ProductForRewad::productList, Tidebrawl::ProductRewardProgress::kProductList);
}

// A random buy whose process is killed between its writes leaves all of it or none of it.
TEST_F(StoreRoad, AKilledRandomBuyLeavesAllOrNothing) {
  const long long coins = Coins();
  const int rows = OwnedRows();
  for (const char* step : {"paid", "my_product", "my_fighter"}) {
    game_.End();
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      StartAndPassStartUp();
      OpenRandomBuy();
      ProductHooks::Current().writeStep = [step](std::string_view at) {
        if (at == step) ::kill(::getpid(), SIGKILL);
      };
      game_.Tap(kBuy);
      game_.Advance(3.0f);
      ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << step;
    EXPECT_EQ(OwnedRows(), rows) << step;
    EXPECT_EQ(Query("SELECT COUNT(*) FROM my_fighter WHERE ownership = 1"), rows) << step;
    EXPECT_EQ(Coins(), coins) << step;
  }
  StartAndPassStartUp();
  OpenRandomBuy();
  ASSERT_TRUE(game_.Tap(kBuy));
  game_.Advance(2.0f);
  EXPECT_EQ(OwnedRows(), rows + 1);
  EXPECT_EQ(Coins(), coins - 100);
}

// The road of tests/e2e/buy-list.txt in the binary's own headless run.
TEST(StoreRoadScript, TheBuyListAndTheRandomBuyEachLeaveOneNewCreature) {
  testsupport::TempDir dir{"deepfin-e2e-store-script"};
  const auto data = dir.path() / "data";
  ASSERT_EQ(e2e::PlayScript(std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/buy-list.txt",
                            data, e2e::ShotDir(dir, "buy-list")),
            0);
  SQLite::Database db((data / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(db.execAndGet("SELECT COUNT(*) FROM my_product").getInt(), 3);
  // 1800 coins less the list's first creature (the Moray Eel, 600) and a random one for 200 (two
  // owned by then).
  EXPECT_EQ(db.execAndGet("SELECT amount FROM resources WHERE resid = 1").getInt(), 1000);
  // The roulette ran on the second page, where the arrows and swipes left the pages: its
  // creatures have levels 8 to 17 (the first page's go up to 8).
  SQLite::Database game((testsupport::AssetsDir() / "scores-A.sqlite").string(),
                        SQLite::OPEN_READONLY);
  const int bought = db.execAndGet(
                           "SELECT productid FROM my_product WHERE productid NOT IN "
                           "(2808, 2821)")
                         .getInt();
  SQLite::Statement level(game, "SELECT level FROM product_info WHERE productid = ?");
  level.bind(1, bought);
  ASSERT_TRUE(level.executeStep()) << bought;
  EXPECT_GE(level.getColumn(0).getInt(), 8) << bought;
  EXPECT_LE(level.getColumn(0).getInt(), 17) << bought;
}

}  // namespace
