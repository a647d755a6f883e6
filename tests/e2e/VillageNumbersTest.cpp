// The numbers the village's screens show, checked against what the game pays, charges and
// compares: the win panel's counters and the food a new level pays with a win, the market's
// mini-game levels, the arena section's price after another screen raised the creature, the book's
// faces and the level bar after VIP points.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPath.h"
#include "src/core/AppDelegate.h"
#include "src/data/campaign/MapData.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/minigames/MiniGameManager.h"
#include "src/shop/vip/VipProgress.h"
#include "src/village/rules/LevelUpEvolve.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kCoins = 1;
constexpr int kFood = 2;
constexpr const char* kSection = "ProductUpgrade/ProductUpgradeHolder";

class VillageNumbers : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-village-numbers"};
  e2e::GameRun game_{dir_.path() / "data"};

  void SetUp() override { e2e::PassStartUp(game_); }

  long long Amount(int resid) const { return game_.ResourceAmount(resid).value_or(-1); }
  std::shared_ptr<ProductData> Shark() const {
    return AppDelegate::sharedManager().allProductData.front();
  }
};

TEST_F(VillageNumbers, TheWinPanelShowsTheFoodANewLevelPays) {
  // Battle 1 done; battle 2's win takes the player to level 3, which pays 110 food of its own.
  MapData::SetCompleteMapDataToBattle(1, false);
  Shark()->myFighter->attack = 5000;  // wins whatever it meets
  AppDelegate& app = AppDelegate::sharedManager();
  app.selectedMap = 1;
  app.selectedBattle = 2;
  app.selectedBattleType = 1;
  const long long food = Amount(kFood);
  engine::Process::Current().scenes().LoadScene(1);
  ASSERT_TRUE(game_.WaitFor("FightWin/Box/btnCollect", 60.0f));
  // Battle 2 pays "1,140;2,30;-1,15"; the level's food comes beside it, and the rows add up to
  // what the wallet gained.
  EXPECT_EQ(app.userInfo->level, 3);
  EXPECT_EQ(Amount(kFood), food + 30 + 110);
  EXPECT_EQ(game_.TextOf("FightWin/Box/menuReward/Foods/txtValue").value_or(""), "+30");
  EXPECT_EQ(game_.TextOf("FightWin/Box/menuReward/LevelFood/txtValue").value_or(""),
            "+110 Level 3");
  // The counters show the wallet with the reward in it, not the balance from before the battle.
  EXPECT_EQ(game_.TextOf("FightWin/Box/Resources/Coins/Value").value_or(""),
            std::to_string(Amount(kCoins)));
  EXPECT_EQ(game_.TextOf("FightWin/Box/Resources/Foods/Value").value_or(""),
            std::to_string(Amount(kFood)));
  ASSERT_TRUE(game_.Tap("FightWin/Box/btnCollect"));
  ASSERT_TRUE(game_.WaitFor("StartPanelFight/btnPlay", 5.0f));
}

TEST_F(VillageNumbers, TheMarketSaysItsLevelsAreTheMiniGamesLevels) {
  ASSERT_TRUE(game_.Tap("VillageButtons/buttonMarket")) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("PanelMarket", 1.0f));
  const int total = MiniGameManager::GetTotalUserLevel();
  EXPECT_EQ(game_.TextOf("PanelMarket/TopBar/txtUserLevel").value_or(""),
            "Level " + std::to_string(total));
  EXPECT_EQ(game_.TextOf("PanelMarket/TopBar/txtUserLevel/Caption").value_or(""), "Mini-games");
  // A locked creature: its required level, and under it the total it is compared with.
  ASSERT_TRUE(game_.Tap("PanelMarket/Lower/myScroller/Content/Row0/MarketItem2"))
      << game_.lastError();
  ASSERT_TRUE(game_.Has("PanelMarket/textUnlockLevel"));
  EXPECT_EQ(game_.TextOf("PanelMarket/textUnlockLevel/txtLevelSource").value_or(""),
            "Your mini-game levels add up to " + std::to_string(total));
}

TEST_F(VillageNumbers, TheArenaSectionShowsThePriceItChargesAfterAnotherScreen) {
  ASSERT_TRUE(game_.WaitFor(std::string(kSection) + "/txtLVL", 1.0f)) << game_.lastError();
  EXPECT_EQ(game_.TextOf(std::string(kSection) + "/txtLVL").value_or(""), "1/10");
  // Nine level-ups and an evolve on another screen: level 11 of tier 1, a level-up now costs 10.
  auto shark = Shark();
  for (int i = 0; i < 9; ++i) LevelUpEvolve::LevelUp(*shark, {});
  bool evolved = false;
  LevelUpEvolve::Evolve(*shark, [&evolved](bool ok) { evolved = ok; });
  ASSERT_TRUE(evolved);
  ASSERT_EQ(shark->myProduct->my_level, 11);
  ASSERT_EQ(shark->strFighterUpdatePrice, "1,10");
  game_.Step();
  EXPECT_EQ(game_.TextOf(std::string(kSection) + "/txtLVL").value_or(""), "11/20");
  EXPECT_EQ(game_.TextOf(std::string(kSection) + "/btnUpdateButton/txtCoinCost").value_or(""),
            "10");
  // The tap charges what the button shows.
  const long long coins = Amount(kCoins);
  ASSERT_TRUE(game_.Tap(std::string(kSection) + "/btnUpdateButton")) << game_.lastError();
  EXPECT_EQ(Amount(kCoins), coins - 10);
  EXPECT_EQ(shark->myProduct->my_level, 12);
}

TEST_F(VillageNumbers, TheBookDrawsFacesInTheirOwnColours) {
  ASSERT_TRUE(game_.Tap("VillageButtons/buttonKelpMap")) << game_.lastError();
  ASSERT_TRUE(game_.TapWhenShown("KelpMap/btnLevelUp", 1.0f)) << game_.lastError();
  ASSERT_TRUE(game_.WaitFor("BookProduct", 1.0f));
  engine::GameObject* face = engine::UiPath::Find("btnShowProduct");  // the only creature's face
  ASSERT_TRUE(face);
  auto* image = face->GetComponent<engine::Image>();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->sprite(), "Animal/FrontFace/pi2808b");
  // No tint on the picture: the Blue Shark is drawn blue, not shaded by the button's colour.
  EXPECT_EQ(image->color(), engine::Color::white());
}

TEST_F(VillageNumbers, VipPointsRefreshTheLevelBar) {
  const std::string bar = "QvrnScorebar/Counters/Coins/Value";
  ASSERT_TRUE(game_.WaitFor(bar, 1.0f));
  // A change the wallet makes without asking for the bar: the bar still shows the old amount.
  ASSERT_TRUE(ResourcesData::sharedManager().AddResource(kCoins, 5000, false));
  const std::string before = game_.TextOf(bar).value_or("");
  EXPECT_NE(before, "6800");
  VipProgress::Current().SetVIPPoint(10);
  EXPECT_EQ(game_.TextOf(bar).value_or(""), "6800");
}

}  // namespace
