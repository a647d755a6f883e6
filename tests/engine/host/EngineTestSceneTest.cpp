// The app's engine test scene, drawn off-screen: what the `deepfin` binary shows until the game's
// home scene exists. Its builder depends on the engine only, so it is compiled in here as it ships.
#include <gtest/gtest.h>

#include "app/EngineTestScene.cpp"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"
#include "tests/support/TempDir.h"

namespace {

TEST(EngineTestScene, OffscreenPictureHasItsColoursAtKnownPixels) {
  engine::TestHostOptions o;
  o.assetsDir = testsupport::AssetsDir();
  o.setup = [](engine::Process& p) {
    p.scenes().Register(app::kEngineTestScene, 0, app::BuildEngineTestScene);
  };
  o.firstScene = app::kEngineTestScene;
  engine::TestHost host(o);
  host.Start();
  host.Step();
  auto r = engine::SdlRenderer::CreateOffscreen(540, 960);
  ASSERT_TRUE(r);
  r->RenderFrame();
  EXPECT_EQ(r->PixelAt(0, 959), 0x1E3C6EFFu) << "clear colour (30, 60, 110) in the bottom corner";
  EXPECT_EQ(r->PixelAt(10, 10), 0xE67828FFu) << "top bar (230, 120, 40)";
  EXPECT_EQ(r->PixelAt(105, 785), 0x3CB45AFFu) << "play button (60, 180, 90)";
  std::uint32_t mid = r->PixelAt(270, 480);
  EXPECT_GT(mid >> 24, 90u) << "the red ball in the middle";
  EXPECT_LT((mid >> 16) & 0xFF, 60u);

  ASSERT_TRUE(host.Tap("Canvas/Panel/PlayButton"));
  EXPECT_EQ(host.TextOf("Canvas/Panel/Counter"), "Taps: 1");
}

}  // namespace
