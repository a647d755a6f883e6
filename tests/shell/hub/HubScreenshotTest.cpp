#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/prefs/PrefStore.h"
#include "engine/render/SdlRenderer.h"
#include "tests/shell/hub/HubRun.h"

namespace {

using hubtest::HubRun;

// Pictures of the hub for a look at 540x960: a full team page with a second page behind it, the
// second page, and the mini-game list with levels.
// Written to $DEEPFIN_SHOT_DIR (default /tmp).
TEST_F(HubRun, ScreenshotsOfTheHubAndItsMiniGameList) {
  const char* dir = std::getenv("DEEPFIN_SHOT_DIR");
  const std::filesystem::path out = dir ? dir : "/tmp";
  StartRun();
  engine::PlayerPrefs::SetInt("levelUnderWater", 4);
  engine::PlayerPrefs::SetInt("LSLevel", 12);
  engine::PlayerPrefs::SetInt("current_Level_defense", 3);
  LoadHome();
  AddCreatures(5);
  PassOverlay();
  ReturnHome();
  Step(3);
  ASSERT_EQ(Showcase().FilledSlotCount(), 5);
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(540, 960, &error);
  ASSERT_TRUE(renderer) << error;
  renderer->RenderFrame();
  EXPECT_GE(renderer->lastFrame().world.size(), 3u);
  ASSERT_TRUE(renderer->SaveScreenshot(out / "deepfin-hub.png"));
  // Each page button is the topmost element at its middle.
  EXPECT_NE(game().TopmostAt("StartPanelFight/LeftRight/btnRight").find("btnRight"),
            std::string::npos);
  Click(Hub().btnRight);
  Step(2);
  EXPECT_NE(game().TopmostAt("StartPanelFight/LeftRight/btnLeft").find("btnLeft"),
            std::string::npos);
  renderer->RenderFrame();
  ASSERT_TRUE(renderer->SaveScreenshot(out / "deepfin-hub-page2.png"));
  Click(Hub().btnLeft);
  Step(2);

  // During the pick: the hub's buttons are hidden, the list stays.
  Click(Hub().btnPlay);
  Advance(0.45f);
  renderer->RenderFrame();
  ASSERT_TRUE(renderer->SaveScreenshot(out / "deepfin-hub-pick.png"));
}

}  // namespace
