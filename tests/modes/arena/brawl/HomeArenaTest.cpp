#include <gtest/gtest.h>

#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/ServiceBrawlServices.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/ports/ModeLauncher.h"

namespace Tidebrawl {

namespace {

using arenatest::ArenaRun;

// The arena inside the home scene, started as the home hub starts it: through the mode launcher.
TEST_F(ArenaRun, TheHomeSceneCarriesTheArenaAndTheLauncherStartsARound) {
  engine::ProcessOptions options;
  options.dataDir = dir_.path() / "data";
  options.assetsDir = testsupport::AssetsDir();
  options.appVersion = "1.0";
  options.seed = 3;
  options.wallClockStart = 1709294400;
  engine::Process& process = engine::Process::Start(options);
  process.Get<engine::Input>();
  process.Get<engine::EventSystem>();
  Tovrik::Networking::getInstance().SetClient(telemetry);
  RegisterShellScenes(process.scenes());
  BrawlSetup::Register(process.scenes(), std::make_shared<ServiceBrawlServices>());
  process.scenes().LoadSceneNow(HomeScene::kName);
  Step(2);
  ASSERT_NE(Tidebrawl::GameManager::Instance(), nullptr);
  EXPECT_FALSE(Manager().isGameStarted);
  EXPECT_FALSE(Manager().underWaterMap->activeSelf());
  EXPECT_EQ(Manager().botManager->Bots().size(), 4u);

  ModeLauncherPort& launcher = ModeLauncher::Current();
  launcher.SetGameType(0);
  launcher.LoadMap(0);
  launcher.ActivateUnderwater();
  Step();
  EXPECT_TRUE(Manager().isGameStarted);
  EXPECT_TRUE(Manager().underWaterMap->activeSelf());
  EXPECT_FALSE(Manager().uiCamera->activeSelf());
  EXPECT_TRUE(Manager().gameCamera->activeSelf());
  EXPECT_NE(engine::GameObject::Find("GamePanel"), nullptr);  // panel 102 on the game canvas
  EXPECT_EQ(telemetry->Count("BattleStart_1"), 1);
  EXPECT_EQ(launcher.TotalGameCount(), 1);
}

}  // namespace

}  // namespace Tidebrawl
