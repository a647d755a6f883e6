#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/SdlRenderer.h"
#include "modes/arena/brawl/ArenaRun.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;

// Pictures of a round in progress, drawn off-screen. They go to $DEEPFIN_SHOT_DIR when it is set
// (to look at), else to the test's folder.
TEST_F(ArenaRun, ARoundInProgressDrawsTheArenaCreaturesAndHud) {
  ArenaSetup setup;
  setup.botCount = 6;
  StartArena(setup, 3, 21, true, /*keepHud=*/true);
  auto renderer = engine::SdlRenderer::CreateOffscreen(540, 960);
  ASSERT_TRUE(renderer);
  const char* env = std::getenv("DEEPFIN_SHOT_DIR");
  const std::filesystem::path dir = env ? std::filesystem::path(env) : dir_.path() / "shots";
  // Steer round to the right for a while, then let go.
  In().InjectPointerDown(0, {540, 960});
  Step();
  In().InjectPointerMove(0, {800, 1100});
  Advance(3.0f);
  renderer->RenderFrame();
  ASSERT_TRUE(renderer->SaveScreenshot(dir / "brawl_round_3s.png"));
  In().InjectPointerUp(0);
  Advance(9.0f);
  renderer->RenderFrame();
  ASSERT_TRUE(renderer->SaveScreenshot(dir / "brawl_round_12s.png"));
  EXPECT_GT(renderer->lastFrame().meshesDrawn, 50);  // the arena, its creatures and prey
  EXPECT_FALSE(renderer->lastFrame().ui.empty());    // the HUD
}

}  // namespace

}  // namespace Tidebrawl
