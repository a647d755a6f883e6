// The market and the farm and land shops played in the real game through taps: the village
// buttons open them, the coins, videos and rows land in the player file read back from disk.
// Also the market road's input script (market-road.txt) as the binary plays it.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/host/Host.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPath.h"
#include "src/core/AppDelegate.h"
#include "src/data/farms/DBFarmInfo.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/village/farms/BuyFarm.h"
#include "src/village/farms/FarmItem.h"
#include "src/village/farms/ShopScroller.h"
#include "src/village/market/MarketItem.h"
#include "src/village/market/PanelMarket.h"
#include "src/village/market/PlayerHelper.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

using Fernhaven::Scripts::PanelMarket::PanelMarket;
using Fernhaven::Scripts::PanelMarket::PlayerHelper;
using Fernhaven::Scripts::PanelMarket::PlayerState;

// Resource ids, as UpdateResource and ResourceAmount take them. The same id leads a price string:
// "1,400" means 400 of resource 1, so 400 coins, and not one thousand four hundred.
constexpr int kCoins = 1;
constexpr int kBucks = 3;
constexpr int kBarracuda = 2826;  // the one creature a new player may buy: level 0, "1,400"
constexpr int kMorayEel = 2821;   // level 2
constexpr const char* kOverlay = "LoadingOverlay";
constexpr const char* kHub = "StartPanelFight/btnPlay";
constexpr const char* kRatingLater = "PanelAppRating/RatePanel/LaterButton";
constexpr const char* kMarketButton = "VillageButtons/buttonMarket";
constexpr const char* kFarmButton = "VillageButtons/buttonBuyFarm";
constexpr const char* kLandButton = "VillageButtons/buttonBuyLand";
constexpr const char* kMarket = "PanelMarket";
// These buttons also show the state of the selected creature: buying is offered for one that can
// be bought, kPlay for an owned one, and neither kBuy nor kPlay for a locked one. The tests
// therefore check that the others are absent as well.
constexpr const char* kBuy = "PanelMarket/buyBtnHolder/btnBuy";
constexpr const char* kBuyAd = "PanelMarket/buyBtnHolder/btnBuyAd";
constexpr const char* kAdCount = "PanelMarket/buyBtnHolder/btnBuyAd/txtAdCount";
constexpr const char* kPlay = "PanelMarket/btnPlay";
constexpr const char* kSniperCross = "PanelObjective/btnCross";
constexpr const char* kUnlockLevel = "PanelMarket/textUnlockLevel";
constexpr const char* kClose = "PanelMarket/TopBar/btnCross";
constexpr const char* kAd = "PlaceholderAd";
constexpr const char* kAdCountdown = "PlaceholderAd/Countdown";
constexpr const char* kAdClose = "PlaceholderAd/CloseButton";
constexpr const char* kAlert = "PanelAlertView";

// Cells are grouped in rows, but their own number runs on across the rows. If kColumns were 3,
// index 4 would give Row1/MarketItem4. The index is a position in playerInfoList, so a path goes
// stale when the list is reordered.
std::string CellPath(int index) {
  return "PanelMarket/Lower/myScroller/Content/Row" +
         std::to_string(index / PanelMarket::kColumns) + "/MarketItem" + std::to_string(index);
}

// Gives each test its own data folder and game run. The folder is the first member, so it is
// created before the run and removed after it. Helpers that use ASSERT return void, as the macro
// requires, and a failed ASSERT leaves only the helper; callers wrap them in
// ASSERT_NO_FATAL_FAILURE to stop the test too.
class MarketRoad : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-market"};
  e2e::GameRun game_{dir_.path() / "data"};

  // Gives -1 when there is no amount to read, which keeps a missing value apart from an empty
  // wallet of 0.
  long long Amount(int resid) const { return game_.ResourceAmount(resid).value_or(-1); }
  // Opens its own read-only connection for each call, so it sees what has been committed to the
  // player file and not what the game holds in memory. It returns the first column of the first
  // row, or -1 without a row; a COUNT(*) query yields a row even when nothing matches, so that
  // gives 0.
  int Count(const std::string& sql) const {
    SQLite::Database db((game_.dataDir() / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    SQLite::Statement s(db, sql);
    return s.executeStep() ? s.getColumn(0).getInt() : -1;
  }
  // Counts rows instead of testing for one, so a creature given twice shows up as 2.
  int OwnedRows(int productId) const {
    return Count("SELECT COUNT(*) FROM my_product WHERE productid = " + std::to_string(productId));
  }
  void PassStartUp() {
    ASSERT_NO_FATAL_FAILURE(e2e::PassStartUp(game_));
    game_.Step(2);
  }
  void OpenMarket() {
    ASSERT_TRUE(game_.Tap(kMarketButton)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kMarket, 1.0f));
    game_.Step(2);
  }
  // Needs an open market, because the instance is dereferenced without a check. Call it after
  // OpenMarket has succeeded.
  static PanelMarket& Market() { return *PanelMarket::Instance(); }
  // Returns the position in the market's current order, or -1 when the creature is not listed. A
  // purchase moves a creature to another group, so look the index up again after one instead of
  // keeping it.
  static int IndexOf(int productId) {
    const auto& order = Market().playerInfoList;
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i]->productid == productId) return static_cast<int>(i);
    return -1;
  }
  // Goes through a real tap on the cell and then checks the panel's own selection, so a tap that
  // landed on another cell stops the test here and not at some later price check.
  void Select(int productId) {
    const int index = IndexOf(productId);
    ASSERT_GE(index, 0) << productId << " is not in the market";
    ASSERT_TRUE(game_.Tap(CellPath(index))) << game_.lastError();
    game_.Step(2);
    ASSERT_EQ(Market()._currentSelectedPlayerInfo->productid, productId);
  }
  // Plays the ad to its end: the countdown must read "Reward earned" before the close button is
  // tapped. The half second afterwards lets the market take in the result before a test reads the
  // counter.
  void WatchAd() {
    ASSERT_TRUE(game_.Tap(kBuyAd)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kAd, 2.0f)) << "no rewarded ad opened";
    ASSERT_TRUE(game_.WaitUntil(
        [&] { return game_.TextOf(kAdCountdown).value_or("") == "Reward earned"; }, 7.0f));
    ASSERT_TRUE(game_.Tap(kAdClose)) << game_.lastError();
    game_.Advance(0.5f);
  }
  // The same road as WatchAd, but closed after 1 s without waiting for the countdown to report the
  // reward.
  void CloseAdEarly() {
    ASSERT_TRUE(game_.Tap(kBuyAd)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(kAd, 2.0f)) << "no rewarded ad opened";
    game_.Advance(1.0f);
    ASSERT_TRUE(game_.Tap(kAdClose)) << game_.lastError();
    game_.Advance(0.5f);
  }
};

TEST_F(MarketRoad, OrderTagsCoinPurchaseAndCloseBackToTheHub) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_NO_FATAL_FAILURE(OpenMarket());
  EXPECT_FALSE(game_.Has(kHub)) << "the hub shows through the market";

  // Buyable first, owned next, locked last; new tags on buyable cells among the first three.
  const auto& order = Market().playerInfoList;
  // More than three cells are needed, or the limit of the new tag at the third cell would not be
  // tested from both sides.
  ASSERT_GT(order.size(), 3u);
  // Holds the rank of the previous cell. Ranks may repeat or rise but not fall: 0, 1, 2, 2 passes,
  // while 0, 2, 1 fails at the third cell because 1 is below 2.
  int group = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const PlayerState state = PlayerHelper::GetPlayerState(order[i]->productid);
    const int rank = state == PlayerState::Unlocked ? 0 : state == PlayerState::MyProduct ? 1 : 2;
    EXPECT_GE(rank, group) << "cell " << i << " is out of its group";
    group = rank;
    // Compares both ways: a missing tag on a buyable cell among the first three fails, and so does
    // a tag on an owned, locked or later cell.
    EXPECT_EQ(game_.Has(CellPath(static_cast<int>(i)) + "/NewTag"),
              state == PlayerState::Unlocked && i < 3)
        << "cell " << i;
  }
  EXPECT_EQ(order.front()->productid, kBarracuda);
  EXPECT_EQ(Market()._currentSelectedPlayerInfo->productid, kBarracuda);  // the first cell

  ASSERT_NO_FATAL_FAILURE(Select(kBarracuda));
  // The button shows the amount alone, without the resource id that leads the price string
  // "1,400".
  EXPECT_EQ(game_.TextOf("PanelMarket/buyBtnHolder/btnBuy/textBuyPrice"), "400");
  EXPECT_EQ(game_.TextOf(kAdCount), "0/3");
  EXPECT_FALSE(game_.Has(kPlay));

  // Short of coins: the shortfall prompt opens over the market (300 short: the ad for 100 coins),
  // nothing is bought.
  ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kCoins, 100));
  ASSERT_TRUE(game_.Tap(kBuy)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("IapSmallAdPrompter", 1.0f));
  // The pending price keeps the raw form with its resource id, unlike the button's text.
  EXPECT_EQ(AppDelegate::sharedManager().ProductBuyPrice, "1,400");
  EXPECT_EQ(OwnedRows(kBarracuda), 0);
  ASSERT_TRUE(game_.Tap("IapSmallAdPrompter/Box/btnCrossCallback")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone("IapSmallAdPrompter", 1.0f));
  EXPECT_TRUE(game_.Has(kBuy));

  // UpdateResource sets the amount and does not add to it: the wallet goes from 100 to 1800, which
  // is why 1400 is left after the purchase.
  ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kCoins, 1800));
  ASSERT_TRUE(game_.Tap(kBuy)) << game_.lastError();
  game_.Step(2);
  EXPECT_EQ(Amount(kCoins), 1800 - 400);
  EXPECT_EQ(OwnedRows(kBarracuda), 1);
  // It moved to the owned group, stays selected and offers play.
  EXPECT_EQ(Market()._currentSelectedPlayerInfo->productid, kBarracuda);
  EXPECT_EQ(PlayerHelper::GetSelectedPlayerId(), kBarracuda);
  EXPECT_TRUE(game_.Has(kPlay));
  EXPECT_FALSE(game_.Has(kBuy));

  // Play opens the Sniper with the bought creature; the briefing's cross leads home, where the
  // market opens again and its close leads back to the hub.
  ASSERT_TRUE(game_.Tap(kPlay)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor(kSniperCross, 5.0f)) << "play did not open the Sniper";
  EXPECT_EQ(PlayerHelper::GetSelectedPlayerId(), kBarracuda);
  ASSERT_TRUE(game_.Tap(kSniperCross));
  ASSERT_TRUE(game_.WaitFor(kMarketButton, 2.0f)) << game_.lastError();
  // The rating panel may or may not open on the way home. It is dismissed when present, so that it
  // does not cover the market button.
  if (game_.Has(kRatingLater)) ASSERT_TRUE(game_.Tap(kRatingLater));
  ASSERT_NO_FATAL_FAILURE(OpenMarket());

  ASSERT_TRUE(game_.Tap(kClose)) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone(kMarket, 1.0f));
  EXPECT_TRUE(game_.WaitFor(kHub, 1.0f));
  EXPECT_TRUE(game_.WaitFor(kMarketButton, 1.0f));
  EXPECT_FALSE(engine::UiPath::Find("MarketProductHolder"));
}

// Follows the other way to pay: three completed videos stand in for the price. The coins must
// still be 1800 at the end, and an ad closed early must not move the counter.
TEST_F(MarketRoad, TheThirdWatchedVideoGivesTheCreatureWithoutCoins) {
  // Network videos only (no cross-promotion video forced in between).
  game_.WriteRemoteConfig(R"({"ForcedCrossPromoIndices": "99"})");
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_NO_FATAL_FAILURE(OpenMarket());
  ASSERT_NO_FATAL_FAILURE(Select(kBarracuda));
  ASSERT_NO_FATAL_FAILURE(CloseAdEarly());
  EXPECT_EQ(game_.TextOf(kAdCount), "0/3");  // an ad not watched to its end counts nothing
  ASSERT_NO_FATAL_FAILURE(WatchAd());
  EXPECT_EQ(game_.TextOf(kAdCount), "1/3");
  ASSERT_NO_FATAL_FAILURE(WatchAd());
  EXPECT_EQ(game_.TextOf(kAdCount), "2/3");
  // Two of three videos must not give the creature yet.
  EXPECT_EQ(OwnedRows(kBarracuda), 0);
  ASSERT_NO_FATAL_FAILURE(WatchAd());
  game_.Step(2);
  EXPECT_EQ(OwnedRows(kBarracuda), 1);
  EXPECT_EQ(Amount(kCoins), 1800);
  EXPECT_EQ(PlayerHelper::GetPlayerAdCount(kBarracuda), 3);
  EXPECT_GT(IndexOf(kBarracuda), -1);
  EXPECT_EQ(PlayerHelper::GetPlayerState(kBarracuda), PlayerState::MyProduct);
  EXPECT_TRUE(game_.Has(kPlay));
  // A late answer of the video service gives nothing twice.
  PanelMarket::OnAdViewComplete(kBarracuda, true);
  // The completion was reported directly to the panel for a creature that is already owned. The
  // step lets any follow-up work run before the rows are counted again.
  game_.Step(2);
  EXPECT_EQ(OwnedRows(kBarracuda), 1);
}

TEST_F(MarketRoad, ARebuildKeepsTheSelectionAndLockedCreaturesShowTheirLevel) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_NO_FATAL_FAILURE(OpenMarket());
  ASSERT_NO_FATAL_FAILURE(Select(PlayerHelper::DefaultProductId));
  // A creature given anywhere else in the game rebuilds the market around the selection.
  const auto greyIcon = [&](int productId) {
    // The index is looked up inside the lambda, so each call follows the creature to its present
    // cell. The Moray Eel changes from locked to owned between the two uses, which moves it to
    // another group.
    auto* icon = engine::UiPath::Find(CellPath(IndexOf(productId)) + "/Icon");
    // Any tint other than white counts as grey; a cell without an icon gives false.
    return icon && icon->GetComponent<engine::Image>()->color() != engine::Color::white();
  };
  // Establishes the starting state. Without it the later check for a white icon could pass
  // although nothing had changed.
  ASSERT_TRUE(greyIcon(kMorayEel));
  ASSERT_TRUE(ProductData::BuyProductFinal(DBProductInfo::GetProductInfo(kMorayEel), true));
  game_.Step(2);
  // The gift was another creature than the selected one, so the selection has to survive the
  // rebuild and must not jump to the new creature or to the first cell.
  EXPECT_EQ(Market()._currentSelectedPlayerInfo->productid, PlayerHelper::DefaultProductId);
  EXPECT_TRUE(game_.Has(kPlay));
  EXPECT_EQ(PlayerHelper::GetPlayerState(kMorayEel), PlayerState::MyProduct);
  EXPECT_FALSE(greyIcon(kMorayEel)) << "the cells were not rebuilt";

  // The last cell is locked: grey icon, black model, the level it needs.
  const int last = static_cast<int>(Market().playerInfoList.size()) - 1;
  const auto locked = Market().playerInfoList.back();
  ASSERT_EQ(PlayerHelper::GetPlayerState(locked->productid), PlayerState::Locked);
  // Selects through the cell object itself and not by a tap, so this does not depend on where the
  // last cell lies on the screen.
  Market().marketItemList.back()->Select();
  game_.Step(2);
  EXPECT_EQ(game_.TextOf(kUnlockLevel), "Level " + std::to_string(locked->level) + " Required");
  EXPECT_FALSE(game_.Has(kBuy));
  EXPECT_FALSE(game_.Has(kPlay));
  auto* model = Market().animProduct.get();
  ASSERT_NE(model, nullptr);
  for (auto* view : model->GetComponentsInChildren<engine::MeshView>(true))
    EXPECT_EQ(view->color, engine::Color::black());
  auto* icon = engine::UiPath::Find(CellPath(last) + "/Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->GetComponent<engine::Image>()->color(), engine::Color::white());
}

// Play hands the owned creature to the hub's Snipe launch, which opens the Sniper scene.
TEST(MarketPlay, PlayStartsTheSniperModeWithTheSelectedCreature) {
  testsupport::TempDir dir{"deepfin-e2e-market-play"};
  e2e::GameRun game(dir.path() / "data");
  game.Start();  // the first session goes straight to the sniper mode; the next one stays home
  // Lets the first session run for a while before the restart, so that the second run on the same
  // data folder counts as a later session.
  game.Advance(6.0f);
  game.Restart();
  ASSERT_TRUE(game.WaitGone(kOverlay, 5.0f));
  game.Advance(1.0f);
  // The rating panel and the quests are both optional at this point. They are closed in turn when
  // present, as either could take the tap meant for the market button.
  if (game.Has(kRatingLater)) {
    ASSERT_TRUE(game.Tap(kRatingLater));
  }
  if (game.Has("PanelQuest")) {  // the quests a later session opens at its start
    ASSERT_TRUE(game.Tap("PanelQuest/btnClose")) << game.lastError();
    ASSERT_TRUE(game.WaitGone("PanelQuest", 1.0f));
  }
  ASSERT_TRUE(game.WaitFor(kMarketButton, 2.0f)) << game.lastError();
  ASSERT_TRUE(game.Tap(kMarketButton)) << game.lastError();
  // Buyable creatures come first in the market. With one of them in cell 0, the owned one follows
  // in cell 1.
  ASSERT_TRUE(game.TapWhenShown(CellPath(1), 1.0f));  // the owned starting creature
  ASSERT_TRUE(game.WaitFor(kPlay, 1.0f));
  ASSERT_TRUE(game.Tap(kPlay)) << game.lastError();
  game.Step(2);
  EXPECT_FALSE(game.Has(kMarket));
  EXPECT_TRUE(game.WaitFor(kSniperCross, 5.0f)) << "play did not open the Sniper";
  // The default of 0 differs from the expected 2, so this passes only if the value was really
  // written.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LoadSnipe", 0), 2);
  EXPECT_EQ(PlayerHelper::GetSelectedPlayerId(), PlayerHelper::DefaultProductId);
}

TEST_F(MarketRoad, AFarmIsBoughtOnlyWhenItsPriceIsCovered) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_TRUE(game_.Tap(kFarmButton)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("BuyFarm", 1.0f));
  game_.Step(2);
  const std::string first = "BuyFarm/myScroller/Content/FarmItem0";
  EXPECT_EQ(game_.TextOf(first + "/txtName"), "Kelp Patch");  // "1,500", level 1
  EXPECT_EQ(game_.TextOf(first + "/btnBuyFarm/btnImage/txtBuyPrice"), "500");

  auto& wallet = ResourcesData::sharedManager();
  ASSERT_TRUE(wallet.UpdateResource(kCoins, 400));
  ASSERT_TRUE(game_.Tap(first + "/btnBuyFarm")) << game_.lastError();
  game_.Step(2);
  // Refusal is checked in two places: no farm row was written, and the 400 coins are untouched.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_farm"), 0);
  EXPECT_EQ(Amount(kCoins), 400);
  EXPECT_FALSE(game_.Has(kAlert));  // a farm the wallet cannot pay is refused without a word

  // 600 covers the price of 500 and leaves 100, so the charge can be told apart from a wallet that
  // was emptied.
  ASSERT_TRUE(wallet.UpdateResource(kCoins, 600));
  ASSERT_TRUE(game_.Tap(first + "/btnBuyFarm")) << game_.lastError();
  game_.Step(2);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_farm WHERE farm_id = 1"), 1);
  EXPECT_EQ(Amount(kCoins), 100);

  // A farm above the player's level shows its level and answers a tap with the level alert.
  const std::string locked = "BuyFarm/myScroller/Content/FarmItem2";  // level 4
  EXPECT_EQ(game_.TextOf(locked + "/btnBuyFarm/levelRequirement"), "Level 4 Required");
  EXPECT_FALSE(game_.Has(locked + "/btnBuyFarm/btnImage"));
  ASSERT_TRUE(game_.Tap(locked + "/btnBuyFarm")) << game_.lastError();
  EXPECT_TRUE(game_.WaitFor(kAlert, 1.0f));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_farm"), 1);
}

// Guards against a cell that keeps the look or the price of the row it showed before. The list is
// built so that the cells first show locked rows and are then scrolled onto buyable ones.
TEST_F(MarketRoad, ARecycledFarmCellShowsAndChargesItsNewRow) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_TRUE(game_.Tap(kFarmButton)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("BuyFarm", 1.0f));
  game_.Step(2);
  auto* panel = engine::UiPath::Find("BuyFarm")->GetComponent<BuyFarm>();
  // A long list: locked rows (level 12) above unlocked ones ("1,500"), more than the view holds.
  panel->selectedFarmInfo.clear();
  // Rows 0 to 7 get farm 6, which is locked for this player, and rows 8 to 15 get farm 1, which
  // can be bought.
  for (int i = 0; i < 16; ++i)
    panel->selectedFarmInfo.push_back(DBFarmInfo::GetFarmInfo(i < 8 ? 6 : 1));
  ShopScroller& scroller = *panel->myScroller;
  scroller.ReloadData();
  game_.Step(2);
  // Fewer cells than the 16 rows shows that the scroller reuses them; with one cell per row the
  // test would prove nothing.
  ASSERT_LT(scroller.cells().size(), panel->selectedFarmInfo.size());
  for (const auto& cell : scroller.cells())
    ASSERT_FALSE(cell->GetComponent<FarmItem>()->btnImage->activeSelf());

  // Moves the content by the height of eight rows, which brings row 8, the first buyable one, to
  // the top of the view.
  scroller.content()->setAnchoredPosition({0, 8 * FarmItem::kHeight});
  game_.Step(2);
  for (const auto& cell : scroller.cells()) {
    auto* item = cell->GetComponent<FarmItem>();
    // A negative row marks a cell that shows no row at present, so there is nothing to compare.
    if (scroller.RowOf(*cell) < 0) continue;
    ASSERT_GE(scroller.RowOf(*cell), 8);
    EXPECT_TRUE(item->btnImage->activeSelf());
    EXPECT_FALSE(item->levelRequirement->gameObject().activeSelf());
    EXPECT_EQ(item->txtBuyPrice->text(), "500");
    EXPECT_EQ(item->imgButton->sprite(), "Images/Button/buy-bg-coin");
  }
  // Calls the purchase on the cell directly. The 500 coins it takes show that the cell charges for
  // its new row and not for the locked one it started with.
  const int id = scroller.cells().front()->GetComponent<FarmItem>()->BuyCallback();
  EXPECT_GT(id, 0);
  EXPECT_EQ(Amount(kCoins), 1800 - 500);
}

TEST_F(MarketRoad, LandsListByLevelAndABucksLandTakesBucks) {
  ASSERT_NO_FATAL_FAILURE(PassStartUp());
  ASSERT_TRUE(game_.Tap(kLandButton)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("BuyProductLand", 1.0f));
  game_.Step(2);
  const std::string first = "BuyProductLand/myScroller/Content/LandItem0";
  EXPECT_EQ(game_.TextOf(first + "/txtName"), "Blue Lagoon");  // level 1, 800 coins
  EXPECT_EQ(game_.TextOf(first + "/btnBuyLand/btnImage/txtBuyPrice"), "800");
  ASSERT_TRUE(game_.Tap(first + "/btnBuyLand")) << game_.lastError();
  game_.Step(2);
  EXPECT_EQ(Amount(kCoins), 1000);
  // The row is looked up by its land id, so a purchase that stored a different land would fail
  // although the coins were right.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_products_land WHERE product_landid = 2"), 1);
  ASSERT_TRUE(game_.Tap("BuyProductLand/crossButton")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone("BuyProductLand", 1.0f));
  EXPECT_TRUE(game_.WaitFor(kHub, 1.0f));

  // At level 12 the highest land the level allows leads: 0 coins and 40 bucks.
  AppDelegate::sharedManager().userInfo->level = 12;
  ASSERT_TRUE(game_.Tap(kLandButton)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("BuyProductLand", 1.0f));
  game_.Step(2);
  // The same path as before now shows another land: LandItem0 names the first cell of the list,
  // not a particular land.
  EXPECT_EQ(game_.TextOf(first + "/txtName"), "Glowing Grotto");
  EXPECT_EQ(game_.TextOf(first + "/btnBuyLand/btnImage/txtBuyPrice"), "40");
  auto* art = engine::UiPath::Find(first + "/btnBuyLand/btnImage/imgButton");
  EXPECT_EQ(art->GetComponent<engine::Image>()->sprite(), "Images/Button/buy-bg");
  EXPECT_EQ(engine::UiPath::Find(first + "/btnBuyLand/btnImage/imgButton/imgResourceType")
                ->GetComponent<engine::Image>()
                ->sprite(),
            "Images/ResourceBar/bucks");
  ASSERT_TRUE(game_.Tap(first + "/btnBuyLand")) << game_.lastError();  // 24 bucks: too few
  // A land the wallet cannot pay for raises an alert, whereas a farm is refused silently. The
  // alert must be closed before the next tap on the buy button.
  EXPECT_TRUE(game_.WaitFor(kAlert, 1.0f));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_products_land"), 1);
  ASSERT_TRUE(game_.Tap("PanelAlertView/Window/ExitButton")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone(kAlert, 1.0f));
  ASSERT_TRUE(ResourcesData::sharedManager().UpdateResource(kBucks, 50));
  ASSERT_TRUE(game_.Tap(first + "/btnBuyLand")) << game_.lastError();
  game_.Step(2);
  // 50 bucks less the price of 40. The coins stay at 1000, since the coin part of this price is 0.
  EXPECT_EQ(Amount(kBucks), 10);
  EXPECT_EQ(Amount(kCoins), 1000);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_products_land WHERE product_landid = 8"), 1);
}

// Built from the source folder given at compile time, so the script is found whatever the working
// directory of the test is.
const std::filesystem::path kScript =
    std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/market-road.txt";

// Every tap of the script finds its button; the creature and the land it buys are in the player
// file with their price taken. Pictures go to $DEEPFIN_SHOT_DIR when it is set.
TEST(MarketRoadScript, PlaysThroughInAFullRun) {
  testsupport::TempDir dir{"deepfin-e2e-market-script"};
  const std::filesystem::path shots = e2e::ShotDir(dir, "market-road");
  engine::ProcessOptions options;
  options.dataDir = dir.path() / "data";
  // Plays the whole script on the data folder that is inspected below. The result is checked with
  // EXPECT, so the picture and the player file are still examined when a command failed.
  const int code = e2e::PlayScript(kScript, options.dataDir, shots);
  EXPECT_EQ(code, 0) << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "12-home-again.png"));

  // This run is never started; it serves only to read the amounts the script left in the data
  // folder. 1800 less 400 for the creature and 800 for the land makes 600.
  e2e::GameRun reader(options.dataDir);
  EXPECT_EQ(reader.ResourceAmount(kCoins), 1800 - 400 - 800);
  SQLite::Database db((options.dataDir / "scores.sqlite").string(), SQLite::OPEN_READONLY);
  SQLite::Statement owned(db, "SELECT COUNT(*) FROM my_product WHERE productid = ?");
  // SQLite numbers bound parameters from 1 but result columns from 0, hence bind(1) here and
  // getColumn(0) below.
  owned.bind(1, kBarracuda);
  ASSERT_TRUE(owned.executeStep());
  EXPECT_EQ(owned.getColumn(0).getInt(), 1);
  SQLite::Statement land(db, "SELECT COUNT(*) FROM my_products_land WHERE product_landid = 2");
  ASSERT_TRUE(land.executeStep());
  EXPECT_EQ(land.getColumn(0).getInt(), 1);
}

}  // namespace
