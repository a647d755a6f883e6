/*
 * Checks which map and round type the start panel's Play button leads to. The fixture puts the
 * home scene in a later session with three maps unlocked; each test then changes prefs or remote
 * numbers and calls Home(), which loads the scene again before Play is pressed. With the chooser
 * switched on, Play opens a grid of map cells and the round waits for a cell; otherwise Play
 * starts a round at once.
 */
#include "src/core/Constants.h"
#include "src/modes/arena/brawl/screens/LandLayoutItem.h"
#include "tests/modes/arena/brawl/screens/ScreensRun.h"

namespace Tidebrawl {

namespace screenstest {
namespace {

constexpr const char* kMaps = "GameCanvas/PanelLandLayout/Maps/";

class MapChooser : public ScreensRun {
 protected:
  void SetUp() override {
    remote->numbers["GamePlayTime"] = roundSeconds;
    StartRun();
    LoadHome();
    // A later session with three maps unlocked.
    engine::PlayerPrefs::SetInt(Constants::SessionCounter, 4);
    engine::PlayerPrefs::SetInt(Constants::levelUnderWater, 3);
  }
  void Home() {
    engine::Process::Current().scenes().LoadScene(0);
    Step(2);
  }
};

TEST_F(MapChooser, PlayOpensTheChooserWhenRemoteAsksAndOpenMapsStartARound) {
  remote->numbers["LandLayoutEnabled"] = 1;
  engine::PlayerPrefs::SetInt("PlayCount0", 10);
  Home();
  ASSERT_TRUE(Press("AnimationCanvas/StartPanel/PlayButton"));
  Step();
  ASSERT_TRUE(Active("GameCanvas/PanelLandLayout"));
  EXPECT_FALSE(Manager()->isGameStarted);
  for (int n = 1; n <= 10; ++n) {
    const std::string cell = kMaps + std::string("Map") + std::to_string(n);
    // Cells are named from 1, so with three maps unlocked Map3 is open (3 > 3 is false) and Map4
    // to Map10 show the lock.
    EXPECT_EQ(Active(cell + "/imgLock"), n > 3) << n;
  }
  EXPECT_EQ(TextAt(std::string(kMaps) + "Map1/imgWinCount/txtCount"), "10/10");
  // The press itself succeeds, since a locked cell's button is still active; the lock shows only
  // in that no round starts.
  ASSERT_TRUE(Press(std::string(kMaps) + "Map4/buttonLandLayout"));  // locked
  Step();
  EXPECT_FALSE(Manager()->isGameStarted);
  ASSERT_TRUE(Press(std::string(kMaps) + "Map1/buttonLandLayout"));
  Step(2);
  ASSERT_TRUE(Manager()->isGameStarted);
  // Cell Map1 is map index 0, the one whose count is kept under PlayCount0.
  EXPECT_EQ(MapManager::Instance()->currentMapIndex, 0);
  EXPECT_EQ(Manager()->gameType, GameType::Bonus);  // its count reached 10
  EXPECT_FALSE(Active("GameCanvas/PanelLandLayout"));
  EXPECT_FALSE(Active("AnimationCanvas/StartPanel"));
}

TEST_F(MapChooser, WithoutTheChooserPlayStartsTheNewestMapAsBonusOnceItsCountReachedTen) {
  struct Case {
    int playCount;
    GameType type;
  };
  for (const Case c :
       {Case{7, GameType::Regular}, Case{10, GameType::Bonus}, Case{12, GameType::Bonus}}) {
    // Both prefs are written anew before each reload, so no case depends on what the round before
    // it left there.
    engine::PlayerPrefs::SetInt("PlayCount2", c.playCount);
    engine::PlayerPrefs::SetString("GameType", "");
    Home();
    ASSERT_TRUE(Press("AnimationCanvas/StartPanel/PlayButton"));
    Step();
    ASSERT_TRUE(Manager()->isGameStarted);
    // The newest map is the unlocked count less one: 3 - 1 = 2.
    EXPECT_EQ(MapManager::Instance()->currentMapIndex, 2) << c.playCount;
    EXPECT_EQ(Manager()->gameType, c.type) << c.playCount;
  }
}

TEST_F(MapChooser, TheFirstSessionPlaysMapZeroWhateverTheSettingsSay) {
  // Overrides the 4 from SetUp. Three maps stay unlocked and the chooser stays on, yet the round
  // starts directly on index 0.
  engine::PlayerPrefs::SetInt(Constants::SessionCounter, 0);
  remote->numbers["LandLayoutEnabled"] = 1;
  Home();
  ASSERT_TRUE(Press("AnimationCanvas/StartPanel/PlayButton"));
  Step();
  ASSERT_TRUE(Manager()->isGameStarted);
  EXPECT_EQ(MapManager::Instance()->currentMapIndex, 0);
  EXPECT_EQ(Manager()->gameType, GameType::Regular);
}

TEST_F(MapChooser, TheCloseButtonLeavesTheChooserAndTheStartPanel) {
  remote->numbers["LandLayoutEnabled"] = 1;
  Home();
  ASSERT_TRUE(Press("AnimationCanvas/StartPanel/PlayButton"));
  Step();
  ASSERT_TRUE(Press("GameCanvas/PanelLandLayout/btnCross"));
  Step();
  EXPECT_FALSE(Active("GameCanvas/PanelLandLayout"));
  EXPECT_TRUE(Active("AnimationCanvas/StartPanel"));
}

}  // namespace
}  // namespace screenstest

}  // namespace Tidebrawl
