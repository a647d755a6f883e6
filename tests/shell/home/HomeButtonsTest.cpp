/*
 * Presses the buttons of a hand-built Home component and checks where they lead: to panel ids
 * recorded by the base fixture, or to a stored battle choice and a scene change. The home scene is
 * loaded first, and the component under test is then added to it on a separate object.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "shell/home/HomeRun.h"
#include "src/data/campaign/MapData.h"
#include "src/core/AppDelegate.h"
#include "src/shell/home/Home.h"

namespace {

using hometest::HomeRun;

class HomeButtons : public HomeRun {
 protected:
  void SetUp() override {
    StartRun();
    // An empty scene under build index 1 gives the fight button something to load.
    engine::Process::Current().scenes().Register("Battle", 1, [](engine::Scene&) {});
    LoadHome();
    // Drops the panels opened by the home's own start, so the tests compare only what the presses
    // open.
    opened.clear();
    engine::GameObject& screen = engine::GameObject::Create("Village");
    auto button = [&screen](const char* name) {
      return engine::GameObject::Create(name, &screen.transform())
          .AddComponent<engine::Button>()
          .handle<engine::Button>();
    };
    engine::Scene::BuildScope building(*screen.scene());
    home_ = &screen.AddComponent<Home>();
    home_->buttonBuyPanel = button("Buy");
    home_->buttonBookPanel = button("Book");
    home_->buttonMapDesign = button("Map");
    home_->buttonKelpMap = button("Kelp");
    home_->buttonFightDragon = button("Fight");
  }
  Home* home_ = nullptr;
};

TEST_F(HomeButtons, VillageButtonsOpenTheirPanels) {
  home_->buttonBuyPanel->Press();
  home_->buttonBookPanel->Press();
  home_->buttonMapDesign->Press();
  home_->buttonKelpMap->Press();
  EXPECT_EQ(opened, (std::vector<int>{2, 4, 7, 10}));
}

TEST_F(HomeButtons, FightStoresTheCurrentBattleAndLoadsTheBattleScene) {
  const auto current = MapData::GetCurrentMapData(false);
  ASSERT_TRUE(current && current->battleInfo);
  home_->buttonFightDragon->Press();
  const AppDelegate& app = AppDelegate::sharedManager();
  EXPECT_EQ(app.selectedMap, current->mapInfo->map_id);
  EXPECT_EQ(app.selectedBattle, current->battleInfo->battle_id);
  EXPECT_EQ(app.selectedBattleType, 1);
  // The press only requests the scene; the switch happens in this frame.
  Step();
  EXPECT_EQ(engine::Process::Current().scenes().activeScene().buildIndex(), 1);
}

}  // namespace
