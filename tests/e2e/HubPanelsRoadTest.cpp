// The home hub's panels as the binary runs them: what each one draws over and what it leaves
// usable when it goes, and the hub-panels input script played through in a full run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPath.h"
#include "src/core/AppDelegate.h"
#include "src/modes/arena/brawl/screens/StartPanel.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/home/Panel.h"
#include "src/shell/settings/SettingsLayer.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/ScriptRun.h"

namespace {

constexpr const char* kDrawerTab = "SettingsLayer/UnderLayer/btnSettigs";
constexpr const char* kStartPanelPlay = "StartPanel/PlayButton";

bool Reaches(const e2e::GameRun& game, const std::string& path) {
  return game.TopmostAt(path).find(path) != std::string::npos;
}

class HubPanelsRoad : public ::testing::Test {
 protected:
  testsupport::TempDir dir_{"deepfin-e2e-hub-panels"};
  e2e::GameRun game_{dir_.path() / "data"};

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(e2e::PassStartUp(game_)); }
  void TapAndWait(const std::string& path, float seconds = 0.6f) {
    ASSERT_TRUE(game_.Tap(path)) << game_.lastError();
    game_.Advance(seconds);
  }
};

// Open, the drawer draws over the village column beside it; closed, the column takes taps again.
TEST_F(HubPanelsRoad, TheOpenDrawerCoversTheVillageColumn) {
  constexpr const char* kTeam = "VillageButtons/buttonChooseTeam";
  ASSERT_TRUE(Reaches(game_, kTeam));
  TapAndWait(kDrawerTab);
  EXPECT_FALSE(Reaches(game_, kTeam)) << "the drawer opened under " << game_.TopmostAt(kTeam);
  EXPECT_TRUE(Reaches(game_, "SettingsLayer/UnderLayer/SoundOn"));
  // The user panel it opens comes over the drawer.
  TapAndWait("SettingsLayer/UnderLayer/Restore");
  EXPECT_TRUE(Reaches(game_, "PanelUser/Box/Cross"));
  TapAndWait("PanelUser/Box/Cross");
  TapAndWait(kDrawerTab);
  EXPECT_TRUE(Reaches(game_, kTeam));
}

// A home screen opened from the hub's left side while the drawer is open comes over the drawer's
// body: the drawer closes below it. The VIP panel the drawer opens leaves it open.
TEST_F(HubPanelsRoad, ScreensOpenedWhileTheDrawerIsOpenComeOverIt) {
  struct Road {
    const char* button;
    const char* screen;
    const char* close;
  } roads[] = {{"PanelHomeHelper/Quest", "PanelQuest", "PanelQuest/btnClose"},
               {"PanelHomeHelper/SpinWheel", "PanelSpinWheel", "PanelSpinWheel/btnClose"},
               {"PanelHomeHelper/Jigsaw", "PanelJigsaw", "PanelJigsaw/btnClose"},
               {"PanelHomeHelper/Pass", "PanelFreePass", "PanelFreePass/btnClose"}};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.screen);
    TapAndWait(kDrawerTab);
    const auto body = engine::UiPath::ScreenCenterOf("SettingsLayer/UnderLayer/SoundOn");
    ASSERT_TRUE(body.has_value());
    ASSERT_TRUE(game_.Tap(road.button)) << game_.lastError();
    game_.Advance(0.1f);  // the drawer is still sliding
    const engine::GameObject* hit =
        engine::Process::Current().Get<engine::EventSystem>().RaycastUi(*body);
    ASSERT_NE(hit, nullptr);
    const std::string path = engine::UiPath::PathOf(*hit);
    EXPECT_NE(path.find(std::string("/") + road.screen + "/"), std::string::npos)
        << "under the drawer: " << path;
    game_.Advance(0.6f);
    ASSERT_NE(SettingsLayer::SharedManager(), nullptr);
    EXPECT_FALSE(SettingsLayer::SharedManager()->isSettingsOn);
    TapAndWait(road.close);
  }
  TapAndWait(kDrawerTab);
  TapAndWait("SettingsLayer/UnderLayer/VIPStatus");
  EXPECT_TRUE(SettingsLayer::SharedManager()->isSettingsOn);
  EXPECT_TRUE(Reaches(game_, "VIPInfoPanel/Box/btnCross"));
}

// The arena start panel's coin shop, closed by its X, gives the start panel back; the key board's
// window shows its creature, not the start panel.
TEST_F(HubPanelsRoad, TheStartPanelComesBackAfterTheCoinShopAndStepsAsideForTheKeyBoard) {
  ASSERT_TRUE(Reaches(game_, kStartPanelPlay));
  TapAndWait("StartPanel/InAppButton");
  TapAndWait("IAP/btnCrossButton");
  EXPECT_TRUE(Reaches(game_, kStartPanelPlay))
      << "a tap on its Play reaches " << game_.TopmostAt(kStartPanelPlay);
  TapAndWait("PanelHomeHelper/PGBoard", 1.0f);
  ASSERT_TRUE(game_.Has("PanelPGBoard"));
  auto* start = Tidebrawl::StartPanel::SharedManager();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->coverGroup);
  EXPECT_EQ(start->coverGroup->alpha(), 0.0f) << "the creature box shows in the window";
  TapAndWait("PanelPGBoard/crossBtn");
  EXPECT_TRUE(Reaches(game_, kStartPanelPlay));
}

// The start panel's own Play leaves no home control over the arena.
TEST_F(HubPanelsRoad, TheStartPanelsPlayLeavesNoHomeControlOverTheArena) {
  TapAndWait(kStartPanelPlay, 1.0f);
  EXPECT_FALSE(game_.Has(kDrawerTab)) << "the drawer's tab stayed over the arena";
  EXPECT_FALSE(game_.Has("VIPStatus/btnVIPStatus")) << "the VIP button stayed over the arena";
  EXPECT_FALSE(game_.Has("PanelHomeHelper"));
}

// The book a victory asks for opens with the home: the hub's side buttons and coin counter,
// made after it, lie under it.
TEST_F(HubPanelsRoad, TheBookAVictoryAsksForCoversTheHubsOverlay) {
  AppDelegate::sharedManager().startPanelIndex = PanelId(Panel::MyBook);
  engine::Process::Current().scenes().LoadScene(HomeScene::kBuildIndex);
  game_.Advance(0.5f);
  ASSERT_TRUE(game_.Has("BookProduct"));
  for (const char* covered : {"PanelHomeHelper/Quest", "PanelHomeHelper/Coins/Plus"})
    EXPECT_FALSE(Reaches(game_, covered)) << covered << " is drawn over the book";
  TapAndWait("BookProduct/crossButton");
  EXPECT_TRUE(Reaches(game_, "PanelHomeHelper/Quest"));
}

// The number beside the VIP button says what it counts, and the drawer's VIP level is captioned.
TEST_F(HubPanelsRoad, TheNumbersBesideVipAreCaptioned) {
  EXPECT_EQ(game_.TextOf("PanelHomeHelper/UserLevelBox/Caption").value_or(""), "Level");
  TapAndWait(kDrawerTab);
  EXPECT_EQ(game_.TextOf("SettingsLayer/UnderLayer/VIPStatus/Text").value_or(""), "VIP Level");
}

// The name given in the user panel is the name the VIP panel shows.
TEST_F(HubPanelsRoad, TheVipPanelShowsTheUserName) {
  TapAndWait(kDrawerTab);
  TapAndWait("SettingsLayer/UnderLayer/Restore");
  TapAndWait("PanelUser/Box/UserName", 0.2f);
  engine::Process::Current().Get<engine::Input>().InjectText("Nemo");
  game_.Step();
  TapAndWait("PanelUser/Box/Submit");
  TapAndWait("SettingsLayer/UnderLayer/VIPStatus");
  EXPECT_EQ(game_.TextOf("VIPInfoPanel/Box/lblEditName").value_or(""), "Nemo");
}

// The script opens and closes every panel of the hub by taps.
TEST(HubPanelsScript, PlaysThroughInAFullRun) {
  testsupport::TempDir dir{"deepfin-e2e-script"};
  const auto script = std::filesystem::path(DEEPFIN_SOURCE_DIR) / "tests/e2e/hub-panels.txt";
  const auto shots = e2e::ShotDir(dir, "hub-panels");
  EXPECT_EQ(e2e::PlayScript(script, dir.path() / "data", shots), 0)
      << "a command of the script could not be carried out (see the log)";
  EXPECT_TRUE(std::filesystem::exists(shots / "16-home-drawer-closed.png"));
}

}  // namespace
