#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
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
  // Behind the home the prey are there but asleep: nothing of them runs or collides.
  engine::GameObject& prey = *Manager().NPCContainer;
  EXPECT_FALSE(prey.activeInHierarchy());
  EXPECT_GE(prey.transform().childCount(), BrawlTuning::kDesiredFishAmount);
  const std::size_t sleeping = engine::PhysicsWorld::Current().colliderCount();

  ModeLauncherPort& launcher = ModeLauncher::Current();
  launcher.SetGameType(0);
  launcher.LoadMap(0);
  launcher.ActivateUnderwater();
  Step();
  EXPECT_TRUE(Manager().isGameStarted);
  EXPECT_TRUE(prey.activeInHierarchy());
  EXPECT_GE(engine::PhysicsWorld::Current().colliderCount(),
            sleeping + static_cast<std::size_t>(BrawlTuning::kDesiredFishAmount));
  EXPECT_TRUE(Manager().underWaterMap->activeSelf());
  EXPECT_FALSE(Manager().uiCamera->activeSelf());
  EXPECT_TRUE(Manager().gameCamera->activeSelf());
  EXPECT_NE(engine::GameObject::Find("GamePanel"), nullptr);  // panel 102 on the game canvas
  EXPECT_EQ(telemetry->Count("BattleStart_1"), 1);
  EXPECT_EQ(launcher.TotalGameCount(), 1);
}

}  // namespace

}  // namespace Tidebrawl
