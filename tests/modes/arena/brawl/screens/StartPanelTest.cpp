#include <SDL.h>

#include <string>

#include "src/core/AppDelegate.h"
#include "src/data/campaign/DBBattleInfo.h"
#include "src/data/campaign/MapData.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/modes/arena/brawl/screens/StartPanel.h"
#include "src/shell/settings/SettingsLayer.h"
#include "tests/modes/arena/brawl/screens/ScreensRun.h"

namespace Tidebrawl {

namespace screenstest {
namespace {

class StartPanelRun : public ScreensRun {
 protected:
  void SetUp() override {
    remote->numbers["GamePlayTime"] = roundSeconds;
    StartRun();
    LoadHome();
  }
};

// The RPG battle button writes the battle's opponents the campaign's way: entries that are not a
// creature id and a level are skipped, not read as far as they look like a number.
TEST_F(StartPanelRun, TheBattleButtonSkipsOpponentEntriesThatAreNotAnIdAndALevel) {
  auto map = MapData::GetCurrentMapData(false);
  ASSERT_TRUE(map && map->battleInfo);
  const auto team = map->battleInfo->OpponentTeam(6);
  ASSERT_FALSE(team.empty());
  const int battleId = map->battleInfo->battle_id;
  const std::string id = std::to_string(team[0].productId);
  const std::string level = std::to_string(team[0].level);
  // "2375abc" once read as 2375, "3x" as 3.
  map->battleInfo->fighter_info =
      id + "abc," + level + ";" + id + "," + level + "x;" + id + "," + level + ";" + id + ",";
  ASSERT_NE(StartPanel::SharedManager(), nullptr);
  StartPanel::SharedManager()->BattleCallBack();
  Step();
  const auto rows = ProductData::GetOpponentFighterList(battleId);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->productInfo->productid, team[0].productId);
  EXPECT_EQ(AppDelegate::sharedManager().selectedBattle, battleId);
  EXPECT_EQ(AppDelegate::sharedManager().selectedBattleType, 1);
}

// The settings button slides the home's settings drawer in and out; it makes no second drawer.
TEST_F(StartPanelRun, TheSettingsButtonOpensAndClosesTheHomesDrawer) {
  SettingsLayer* drawer = SettingsLayer::SharedManager();
  ASSERT_NE(drawer, nullptr);
  ASSERT_FALSE(drawer->isSettingsOn);
  ASSERT_TRUE(Press("AnimationCanvas/StartPanel/SettingsButton"));
  Advance(0.6f);
  EXPECT_TRUE(drawer->isSettingsOn);
  ASSERT_TRUE(Press("AnimationCanvas/StartPanel/SettingsButton"));
  Advance(0.6f);
  EXPECT_FALSE(drawer->isSettingsOn);
  int drawers = 0;
  for (engine::GameObject* root :
       engine::Process::Current().scenes().activeScene().GetRootGameObjects())
    drawers += static_cast<int>(root->GetComponentsInChildren<SettingsLayer>(true).size());
  EXPECT_EQ(drawers, 1);
}

// The evolve effect plays only when the selected creature's age differs from the one shown: the
// burst at its place for 3.5 s, the model re-textured and the new age kept after 3 s.
TEST_F(StartPanelRun, TheEvolveEffectPlaysOnlyForANewAge) {
  StartPanel& panel = *StartPanel::SharedManager();
  const int age = panel.currentAgeLevel;
  panel.EvolveFXMethod();
  Step();
  EXPECT_EQ(engine::GameObject::Find("EvolveFX"), nullptr);
  panel.currentAgeLevel = age + 1;  // the shown model is of another age
  panel.EvolveFXMethod();
  Step();
  engine::GameObject* fx = engine::GameObject::Find("EvolveFX");
  ASSERT_NE(fx, nullptr);
  EXPECT_NEAR(fx->transform().position().y, 21.0f, 1e-3f);
  EXPECT_NEAR(fx->transform().position().z, -25.0f, 1e-3f);
  Advance(3.1f);
  EXPECT_EQ(panel.currentAgeLevel, age);
  Advance(0.5f);
  EXPECT_EQ(engine::GameObject::Find("EvolveFX"), nullptr);
}

}  // namespace

}  // namespace screenstest

}  // namespace Tidebrawl
