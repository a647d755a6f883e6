/*
 * Starts the game on a temporary data folder, loads the home scene and checks what the start
 * leaves behind: player rows, preferences, the order of opened panels and the visible home screen.
 * Tests that need a second run end the first and start again on the same folder, so stored data
 * carries over while the process is new. Ports, remote values and the settings drawer are put in
 * place after the run starts and before the home scene loads.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/CoreRun.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiPath.h"
#include "shell/home/HomeRun.h"
#include "src/core/AppDelegate.h"
#include "src/core/TagManager.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Table.h"
#include "src/data/products/my_product.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/users.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shell/settings/SettingsLayer.h"
#include "src/shell/settings/SettingsSetup.h"

namespace {

using hometest::HomeRun;
using hometest::kWallClock;

// Reads the rows back from the player database, so the checks see what was stored.
std::vector<users> Users() {
  return db::Table<users>::All(DatabaseManager::Player());
}
std::vector<my_product> Creatures() {
  return db::Table<my_product>::All(DatabaseManager::Player());
}

// Reports whatever the test last set. It begins as not completed, so a first home visit finds the
// loader unfinished.
class ScriptedLoader : public GameLoaderPort {
 public:
  bool completed = false;
  bool loadCompleted() const override { return completed; }
};

TEST_F(HomeRun, FirstRunCreatesThePlayerAndOpensTheStartPanelsInOrder) {
  StartRun();
  // The requested panel opens after home panel 1 and before 13. The index is then back at -1, so
  // the request is used up by this one start.
  AppDelegate::sharedManager().startPanelIndex = 104;  // asked by the previous scene
  LoadHome();

  const auto rows = Users();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].level, 1);
  EXPECT_EQ(rows[0].last_visited, kWallClock);
  ASSERT_EQ(Creatures().size(), 1u);
  EXPECT_EQ(Creatures()[0].productid, 2808);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("levelUnderWater"), 1);

  EXPECT_EQ(opened, (std::vector<int>{101, 1, 104, 13, 401}));
  EXPECT_EQ(AppDelegate::sharedManager().startPanelIndex, -1);
  EXPECT_NE(Manager().homePanel.get(), nullptr);
}

TEST_F(HomeRun, SecondRunOnlyUpdatesTheLastVisit) {
  StartRun();
  LoadHome();
  const auto first = Users();
  // A value other than the first run's 1 makes it visible if the second start writes the key
  // again.
  engine::PlayerPrefs::SetInt("levelUnderWater", 3);
  EndRun();

  opened.clear();
  // One day later (86400 s) on the same folder: the start must find the existing player and change
  // only the visit time, not add a row.
  StartRun(kWallClock + 86400);
  LoadHome();
  const auto second = Users();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].uid, first[0].uid);
  EXPECT_EQ(second[0].last_visited, kWallClock + 86400);
  EXPECT_EQ(second[0].level, first[0].level);
  EXPECT_EQ(second[0].coins, first[0].coins);
  EXPECT_EQ(Creatures().size(), 1u);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("levelUnderWater"), 3);  // only a missing key is set
  EXPECT_EQ(opened, (std::vector<int>{101, 1, 13, 401}));
}

TEST_F(HomeRun, AReturnInTheSameRunOpensTheCrossPromotionWhenSwitchedOn) {
  struct Case {
    bool loaderCompleted;
    bool remoteSwitch;
    bool opensPanel12;
  };
  // Both conditions are needed: a completed loader with the switch off opens no panel 12, and
  // neither does the switch with an unfinished loader.
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    // The cases share one data folder, so only the first creates the player. The list of start
    // panels is the same either way.
    StartRun();
    auto loader = std::make_shared<ScriptedLoader>();
    ShellPorts::Current().SetGameLoader(loader);
    auto remote = std::make_shared<shelltest::FakeRemoteConfig>();
    remote->values["CrossPromoMiniOn"] = c.remoteSwitch ? 1.0 : 0.0;
    TagManager::SetRemoteConfigSource(remote);

    LoadHome();  // the first start: the overlay, not the loader, opens panel 12
    EXPECT_EQ(opened, (std::vector<int>{101, 1, 13, 401}));

    // Set only after the first visit has been checked, so a panel 12 in the next list can come
    // only from the return.
    loader->completed = c.loaderCompleted;
    opened.clear();
    ReturnHome();
    const std::vector<int> expected =
        c.opensPanel12 ? std::vector<int>{101, 1, 12, 13, 401} : std::vector<int>{101, 1, 13, 401};
    EXPECT_EQ(opened, expected) << c.loaderCompleted << c.remoteSwitch;
    // The kept home panel of the first visit went with its scene: the return made a new one.
    EXPECT_EQ(Alive(1), 1);
    EndRun();
    opened.clear();
  }
}

TEST_F(HomeRun, TheShellHomeScreenShowsTheWallet) {
  StartRun(kWallClock, false);
  LoadHome();
  // No screen registered for the start panels but the home: they open nothing.
  EXPECT_EQ(Manager().GetPanel(101), nullptr);
  ASSERT_NE(Manager().homePanel.get(), nullptr);
  EXPECT_EQ(engine::UiPath::TextOf("Canvas1080_1920/HomePanel/Title"), "Deepfin");
  const auto coins = engine::UiPath::TextOf("Canvas1080_1920/HomePanel/Resources/Coins/Value");
  ASSERT_TRUE(coins);
  EXPECT_EQ(*coins,
            StorePanel::GetStringFromValue(ResourcesData::sharedManager().AmountOfResources(1)));

  ResourcesData& wallet = ResourcesData::sharedManager();
  // Adding the difference brings the wallet to exactly 12'500 whatever it held before, which
  // formats as "12 K". No frame is stepped before the label is read, so it has to follow the
  // change at once.
  wallet.AddResource(1, 12'500 - wallet.AmountOfResources(1), true);
  EXPECT_EQ(engine::UiPath::TextOf("Canvas1080_1920/HomePanel/Resources/Coins/Value"), "12 K");
}

TEST_F(HomeRun, TheSettingsButtonOpensTheInstalledDrawer) {
  StartRun(kWallClock, false);
  LoadHome();
  auto* settings = engine::UiPath::Find("Canvas1080_1920/HomePanel/SettingsButton");
  ASSERT_NE(settings, nullptr);
  settings->GetComponent<engine::Button>()->Press();  // no drawer installed: nothing happens
  EndRun();

  StartRun(kWallClock, false);
  // The drawer has to be registered before the home scene loads. The run above skipped this call,
  // and its button did nothing.
  SettingsSetup::Register();
  LoadHome();
  ASSERT_NE(SettingsLayer::SharedManager(), nullptr);
  EXPECT_FALSE(SettingsLayer::SharedManager()->isSettingsOn);
  engine::UiPath::Find("Canvas1080_1920/HomePanel/SettingsButton")
      ->GetComponent<engine::Button>()
      ->Press();
  // Sixty frames of 1/60 s give the drawer one second to open before the flag is read.
  Step(60);
  EXPECT_TRUE(SettingsLayer::SharedManager()->isSettingsOn);
}

}  // namespace
