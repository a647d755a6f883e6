// The home shop and the VIP panel, played headless as a person plays them: the hub's coin "+",
// the shop's cells, the test store's confirm dialog, the chest reveal back to the home screen.
// Wallet, creatures, pending purchases and VIP points are read from the player's files.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/shell/home/UIManager.h"
#include "src/shop/iap/IapManagerDIno.h"
#include "src/shop/iap/PanelGameOverIAPPromotion.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kCoins = 1;
constexpr int kBucks = 3;
constexpr const char* kPlay = "StartPanelFight/btnPlay";
constexpr const char* kRatingLater = "PanelAppRating/RatePanel/LaterButton";
constexpr const char* kCoinPlus = "PanelHomeHelper/Coins/Plus";
constexpr const char* kShop = "IAP";
constexpr const char* kStoreBuy = "StoreDialog/BuyButton";
constexpr const char* kStoreCancel = "StoreDialog/CancelButton";
constexpr const char* kClaim = "IAP/panelPurchaseCompleted/btnClaim";

// The cell of the n-th product of the shop's list (three to a row).
std::string Cell(int n) {
  return std::string("IAP/myScroller/Content/Row") + std::to_string(n / 3) + "/IapItem" +
         std::to_string(n % 3);
}

class ShopRoad : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-shop"};
  e2e::GameRun game_{dir_.path() / "data"};

  void SetUp() override {
    game_.Start();
    game_.Advance(4.5f);  // the start-up overlay
    ASSERT_NO_FATAL_FAILURE(e2e::LeaveFirstSniper(game_));
    ASSERT_TRUE(game_.WaitFor(kPlay, 2.0f)) << game_.lastError();
    if (game_.Has(kRatingLater)) ASSERT_TRUE(game_.Tap(kRatingLater));
  }

  long long Wallet(int resid) const { return game_.ResourceAmount(resid).value_or(-1); }

  // Rows of the player file for one SQL count.
  long long Count(const char* sql) const {
    SQLite::Database db((game_.dataDir() / "scores.sqlite").string(), SQLite::OPEN_READONLY);
    return db.execAndGet(sql).getInt64();
  }
  long long Pending() const { return Count("SELECT COUNT(*) FROM iap_purchases WHERE state = 0"); }

  void OpenShop() {
    ASSERT_TRUE(game_.Tap(kCoinPlus)) << game_.lastError();
    ASSERT_TRUE(game_.WaitFor(Cell(0), 1.0f)) << game_.lastError();
  }
  // Presses a cell's buy button and confirms on the store's dialog.
  void Buy(const std::string& button) {
    ASSERT_TRUE(game_.Tap(button)) << game_.lastError();
    ASSERT_TRUE(game_.TapWhenShown(kStoreBuy, 1.0f)) << game_.lastError();
    game_.Advance(0.5f);  // the store's answer, 0.2 s later
  }
};

TEST_F(ShopRoad, CoinsAndAChestAreCreditedOnceWithTheirVipPoints) {
  OpenShop();
  EXPECT_EQ(game_.TextOf(Cell(0) + "/txtProductName"), "Sack of Coins");
  EXPECT_EQ(game_.TextOf(Cell(5) + "/chestHolder/chestCoinTypeHolder/chestTxtCoinAmount"), "+950");

  Buy(Cell(1) + "/btnBuyProd");  // coins2: 900 coins
  EXPECT_EQ(Wallet(kCoins), 1800 + 900);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VIPPoint", 0), 900);

  Buy(Cell(5) + "/chestHolder/chestBtnBuyProd");  // chest1: 950 coins and creature 2865
  EXPECT_EQ(Wallet(kCoins), 2700 + 950);
  EXPECT_EQ(Wallet(kBucks), 24) << "the home shop's chests give no bucks";
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_product WHERE productid = 2865"), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VIPPoint", 0), 1850);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VIPLevel", 0), 2);

  // The reveal shows the wallet's balance, the chest's coins in it; it never changes the balance.
  ASSERT_TRUE(game_.WaitFor(kClaim, 1.0f)) << game_.lastError();
  game_.Advance(1.6f);  // the chest flies to its place; the claim is pressable once it is there
  const std::string owned = "IAP/panelPurchaseCompleted/OwnedCoins/textOwnedCoinAmount";
  EXPECT_EQ(game_.TextOf(owned), "3650");
  // Nothing of the shop lies over the reveal: a tap on Claim reaches Claim, not a coin pack.
  const std::string top = game_.TopmostAt(kClaim);
  EXPECT_NE(top.find("panelPurchaseCompleted/btnClaim"), std::string::npos) << top;
  EXPECT_FALSE(game_.Has("IAP/panelPurchaseCompleted/invisibleIapItem/chestHolder/chestBtnBuyProd"))
      << "the bought chest's card offers no price";
  ASSERT_TRUE(game_.Tap(kClaim));
  game_.Advance(0.3f);
  EXPECT_FALSE(game_.Has(kStoreBuy)) << "the claim started a purchase";
  ASSERT_TRUE(game_.Tap(kClaim));  // a second tap opens nothing more
  game_.Advance(1.5f);
  EXPECT_TRUE(game_.Has("IAP/panelPurchaseCompleted/invisibleIapItem/ProductVisualsHolder"))
      << "the opened card shows the creature";
  EXPECT_EQ(game_.TextOf(owned), "3650");
  ASSERT_TRUE(game_.WaitGone(kShop, 8.0f)) << "the reveal did not return home";
  EXPECT_EQ(Wallet(kCoins), 3650);
  EXPECT_TRUE(game_.Has(kPlay));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_fighter WHERE productid = 2865"
                  " AND team_info LIKE '%1,1,%'"),
            1)
      << "the chest's creature joined the home team";
}

TEST_F(ShopRoad, ACancelledPurchaseAndASecondPressChangeNothing) {
  OpenShop();
  ASSERT_TRUE(game_.Tap(Cell(0) + "/btnBuyProd"));
  ASSERT_TRUE(game_.WaitFor(kStoreCancel, 1.0f));
  auto* shop = IAP::IapManagerDIno::SharedManager();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->processingPurchaseSafety);
  shop->BuyBtnCallback("com.deepfin.game.coins99.99");  // a press under way: ignored
  ASSERT_TRUE(game_.Tap(kStoreCancel));
  game_.Advance(0.5f);
  EXPECT_FALSE(shop->processingPurchaseSafety);
  EXPECT_EQ(Wallet(kCoins), 1800);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM iap_purchases"), 0);

  ASSERT_TRUE(game_.Tap("IAP/btnCrossButton"));
  ASSERT_TRUE(game_.WaitGone(kShop, 1.0f));
  // The next visit lists the products the other way round.
  OpenShop();
  EXPECT_EQ(game_.TextOf(Cell(0) + "/txtProductName"), "Great White Shark Chest");
  EXPECT_EQ(engine::PlayerPrefs::GetInt(IAP::IapManagerDIno::kDirectionKey, 0), 3);
}

TEST_F(ShopRoad, TheVipPanelShowsTheWayToTheNextLevelAndLeadsToTheShop) {
  ASSERT_TRUE(game_.Tap("VIPStatus/btnVIPStatus")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("VIPInfoPanel", 1.0f));
  EXPECT_EQ(game_.TextOf("VIPInfoPanel/Box/btnVIPStatusBar/lblPoint"), "0/300");
  EXPECT_EQ(game_.TextOf("VIPInfoPanel/Box/lblMiddleBar"), "Requires 300 coins to reach next VIP");
  EXPECT_EQ(game_.TextOf("VIPInfoPanel/Box/lblEditName"), "Player1");
  // A player without VIP taps the bar: the alert "VIP 1", whose OK leads to the coin shop.
  ASSERT_TRUE(game_.Tap("VIPInfoPanel/Box/btnVIPStatusBar"));
  ASSERT_TRUE(game_.WaitFor("PanelAlertView", 1.0f)) << game_.lastError();
  ASSERT_TRUE(game_.Tap("PanelAlertView/Window/Buttons/Button1")) << game_.lastError();
  ASSERT_TRUE(game_.WaitGone("VIPInfoPanel", 1.0f));
  EXPECT_TRUE(game_.WaitFor(Cell(0), 1.0f)) << "the coin shop did not open";
}

// The shortfall prompt (panel 122) for a price the player cannot pay: two coin packs that each
// cover a large gap, bought in the prompt, which stays open; then for a small gap only an ad for
// 100 coins, paid once when the ad is watched to its end.
TEST_F(ShopRoad, TheShortfallPromptOffersPacksThenAnAd) {
  AppDelegate::sharedManager().ProductBuyPrice = "1,3000";  // 1200 short
  UIManager::sharedManager()->LoadStorePanel(122);
  ASSERT_TRUE(game_.WaitFor("IAPSmall/imgBg/imgCellBg/Content/Row0/IapItem1", 2.0f))
      << game_.lastError();
  game_.Advance(1.5f);  // the prompt pops in
  EXPECT_EQ(game_.TextOf("IAPSmall/imgBg/txtPrompt"), "NEED MORE COINS");
  EXPECT_EQ(game_.TextOf("IAPSmall/imgBg/imgCellBg/Content/Row0/IapItem0/txtProductName"),
            "Stack of Coins");
  Buy("IAPSmall/imgBg/imgCellBg/Content/Row0/IapItem0/btnBuyProd");  // coins3: 2100
  EXPECT_EQ(Wallet(kCoins), 1800 + 2100);
  EXPECT_EQ(Pending(), 0);
  EXPECT_TRUE(game_.Has("IAPSmall"));
  ASSERT_TRUE(game_.Tap("IAPSmall/imgBg/btnCrossButton"));
  ASSERT_TRUE(game_.WaitGone("IAPSmall", 1.0f));

  AppDelegate::sharedManager().ProductBuyPrice = "1,4000";  // 100 short: the ad only
  UIManager::sharedManager()->LoadStorePanel(122);
  ASSERT_TRUE(game_.WaitFor("IapSmallAdPrompter", 1.0f)) << game_.lastError();
  EXPECT_FALSE(game_.Has("IAPSmall"));
  EXPECT_EQ(game_.TextOf("IapSmallAdPrompter/Box/freeResource/txtValue"), "+100");
  ASSERT_TRUE(game_.Tap("IapSmallAdPrompter/Box/freeResource/btnConfirm"));
  ASSERT_TRUE(game_.WaitFor("PlaceholderAd", 2.0f)) << game_.lastError();
  game_.Advance(6.0f);  // the ad's countdown
  ASSERT_TRUE(game_.TapWhenShown("PlaceholderAd/CloseButton", 2.0f)) << game_.lastError();
  game_.Advance(0.5f);
  EXPECT_EQ(Wallet(kCoins), 3900 + 100);
  ASSERT_TRUE(game_.Tap("IapSmallAdPrompter/Box/btnCrossCallback"));
  EXPECT_TRUE(game_.WaitGone("IapSmallAdPrompter", 1.0f));
}

// The shop opened for coins carries the small coin packs; each button sells its own pack, also
// coins02, whose store id is coins1's (it gives its 1000 coins, not coins1's 300).
TEST_F(ShopRoad, TheCoinButtonsSellTheirOwnPacks) {
  OpenShop();
  const std::string row = "IAP/CoinPurchasePanel/";
  const std::string coins02 = row + "com.deepfin.game.coins1.99";
  ASSERT_TRUE(game_.Has(row + "com.deepfin.game.coins0.99")) << game_.lastError();
  EXPECT_EQ(game_.TextOf(coins02 + "/txtinGameValue"), "1000");
  EXPECT_EQ(game_.TextOf(row + "com.deepfin.game.coins2.99/txtinGameValue"), "2200");
  Buy(coins02);
  EXPECT_EQ(Wallet(kCoins), 1800 + 1000);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VIPPoint", 0), 1000);
}

// The pack and chest offer from the arena start panel's "Pack": packs in their fixed order; a pack
// gives its bucks, its coins and its creature, once.
TEST_F(ShopRoad, ThePackOfferGivesBucksCoinsAndTheCreature) {
  ASSERT_TRUE(game_.Tap("PackChestButton")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("PackChest/myScroller/Content/Row0/Cell0", 1.0f)) << game_.lastError();
  EXPECT_EQ(game_.TextOf("PackChest/myScroller/Content/Row0/Cell0/packHolder/Coins"), "+700");
  Buy("PackChest/myScroller/Content/Row0/Cell0/packHolder/Buy");  // pack2
  EXPECT_EQ(Wallet(kCoins), 1800 + 700);
  EXPECT_EQ(Wallet(kBucks), 24 + 70);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_product WHERE productid = 2375"), 1);
  EXPECT_EQ(Pending(), 0);
  ASSERT_TRUE(game_.Tap("PackChest/btnCrossButton"));
  EXPECT_TRUE(game_.WaitGone("PackChest", 1.0f));
}

// The one-chest offer of a game-over screen: chest8 gives its coins and creature, not its bucks.
TEST_F(ShopRoad, TheGameOverOfferSellsItsChest) {
  engine::GameObject* canvas = UIManager::sharedManager()->iapCanvas.get();
  ASSERT_NE(canvas, nullptr);
  auto& offer = IAP::PanelGameOverIAPPromotion::Build(&canvas->transform());
  offer.ListOfPacks = {"chest8"};
  game_.Step(2);
  Buy("PanelGameOverIAPPromotion/myIap/chestHolder/chestBtnBuyProd");
  EXPECT_EQ(Wallet(kCoins), 1800 + 5000);
  EXPECT_EQ(Wallet(kBucks), 24);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM my_product WHERE productid = 2841"), 1);
  EXPECT_EQ(Pending(), 0);
}

// The ad removal bought in the shop gives the flag only, once, and its button goes; a restore then
// changes nothing.
TEST_F(ShopRoad, NoAdsGivesTheFlagOnlyAndARestoreAddsNothing) {
  OpenShop();
  Buy("IAP/btnNoAds");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAdsFlag", 0), 1);
  EXPECT_EQ(Wallet(kCoins), 1800);
  EXPECT_EQ(Pending(), 0);
  EXPECT_FALSE(game_.Has("IAP/btnNoAds"));
  // Restoring gives back what is owned and adds nothing: no coins, no points, no pending entry.
  const int points = engine::PlayerPrefs::GetInt("VIPPoint", 0);
  ASSERT_TRUE(game_.Tap("IAP/btnRestore")) << game_.lastError();
  game_.Advance(1.0f);
  EXPECT_EQ(Wallet(kCoins), 1800);
  EXPECT_EQ(Pending(), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VIPPoint", 0), points);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAdsFlag", 0), 1);
}

// The older store panel (panel 124) lists the chests and packs; a pack bought there gives all it
// gives elsewhere (bucks, coins and creature), not only its first amount.
TEST_F(ShopRoad, TheOlderStoreGivesAWholePack) {
  UIManager::sharedManager()->LoadStorePanel(124);
  ASSERT_TRUE(game_.WaitFor("IAPOld/myScroller/Content/Row0/IapItem0", 1.0f)) << game_.lastError();
  // The list runs either way round: chest1 or pack10 comes first.
  const auto first = game_.TextOf("IAPOld/myScroller/Content/Row0/IapItem0/txtProductName");
  ASSERT_TRUE(first.has_value());
  const bool forward = *first == "Doryaspis Chest";
  const std::string pack10 = forward ? "IAPOld/myScroller/Content/Row6/IapItem1/btnBuyProd"
                                     : "IAPOld/myScroller/Content/Row0/IapItem0/btnBuyProd";
  Buy(pack10);  // pack10: 1400 bucks and 14000 coins with its creature
  EXPECT_EQ(Wallet(kCoins), 1800 + 14000);
  EXPECT_EQ(Wallet(kBucks), 24 + 1400);
  EXPECT_EQ(Pending(), 0);
}

}  // namespace
