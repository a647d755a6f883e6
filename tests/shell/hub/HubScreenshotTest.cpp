#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/prefs/PrefStore.h"
#include "engine/render/SdlRenderer.h"
#include "tests/shell/hub/HubRun.h"

namespace {

using hubtest::HubRun;

// Pictures of the hub for a look at 540x960: a team of three and the mini-game list with levels.
// Written to $DEEPFIN_SHOT_DIR (default /tmp).
TEST_F(HubRun, ScreenshotsOfTheHubAndItsMiniGameList) {
  const char* dir = std::getenv("DEEPFIN_SHOT_DIR");
  const std::filesystem::path out = dir ? dir : "/tmp";
  StartRun();
  engine::PlayerPrefs::SetInt("levelUnderWater", 4);
  engine::PlayerPrefs::SetInt("LSLevel", 12);
  engine::PlayerPrefs::SetInt("current_Level_defense", 3);
  LoadHome();
  AddCreatures(2);
  ReturnHome();
  Step(3);
  ASSERT_EQ(Showcase().FilledSlotCount(), 3);
  std::string error;
  auto renderer = engine::SdlRenderer::CreateOffscreen(540, 960, &error);
  ASSERT_TRUE(renderer) << error;
  renderer->RenderFrame();
  EXPECT_GE(renderer->lastFrame().world.size(), 3u);
  ASSERT_TRUE(renderer->SaveScreenshot(out / "deepfin-hub.png"));

  // During the pick: the hub's buttons are hidden, the list stays.
  Click(Hub().btnPlay);
  Advance(0.45f);
  renderer->RenderFrame();
  ASSERT_TRUE(renderer->SaveScreenshot(out / "deepfin-hub-pick.png"));
}

}  // namespace
