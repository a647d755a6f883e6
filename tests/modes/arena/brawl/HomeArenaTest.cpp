#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "modes/arena/brawl/ArenaRun.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/ServiceBrawlServices.h"
#include "src/modes/arena/brawl/screens/BrawlScreens.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/ports/ModeLauncher.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/keys/KeyManagerUI.h"
#include "src/shop/modes/GameModeServices.h"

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
  BrawlSetup::Register(process.scenes(), std::make_shared<GameModeServices>(),
                       std::make_shared<ServiceBrawlServices>());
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
  EXPECT_EQ(engine::Application::Current().targetFrameRate, 30);
}

// The home scene with its arena, started from the launcher after `totalGames` games.
class HomeArenaKeys : public ArenaRun {
 protected:
  void StartHomeRound(int totalGames) {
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
    engine::PlayerPrefs::SetInt("TotalGameCount", totalGames);
    RegisterShellScenes(process.scenes());
    BrawlSetup::Register(process.scenes(), std::make_shared<GameModeServices>(),
                         std::make_shared<ServiceBrawlServices>());
    RegisterBrawlScreens();  // the round's HUD with its key bar
    process.scenes().LoadSceneNow(HomeScene::kName);
    Step(2);
    ModeLauncherPort& launcher = ModeLauncher::Current();
    launcher.SetGameType(0);
    launcher.LoadMap(0);
    launcher.ActivateUnderwater();
    Step(2);
  }
  engine::GameObject* Key() { return engine::GameObject::Find("NPCContainer/CollectableKey"); }
  // The HUD's key bar (the shop's bar: its first child is what shows).
  engine::GameObject* KeyBar() {
    KeyManagerUI* bar = KeyManagerUI::Instance();
    if (!bar || bar->transform().childCount() == 0) return nullptr;
    return &bar->transform().GetChild(0)->gameObject();
  }
};

// With the key's start level (2) passed, a key lies ahead of the spawner from the match start and
// the HUD shows the key bar; before it, neither.
TEST_F(HomeArenaKeys, AKeyAndTheKeyBarComeOnlyOnceTheKeyStartLevelIsPassed) {
  struct Case {
    int totalGames;
    bool key;
  } cases[] = {{1, false}, {2, false}, {3, true}, {12, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.totalGames);
    StartHomeRound(c.totalGames);
    ASSERT_NE(KeyBar(), nullptr);
    EXPECT_EQ(KeyBar()->activeInHierarchy(), c.key);
    engine::GameObject* key = Key();
    ASSERT_EQ(key != nullptr, c.key);
    if (key) {
      EXPECT_TRUE(key->activeInHierarchy());
      const engine::Vector3 at = key->transform().position();
      EXPECT_GE(at.x, -5.0f);
      EXPECT_LE(at.x, 4.0f);
      EXPECT_GE(at.z, 50.0f);
      EXPECT_LE(at.z, 70.0f);
    }
    engine::Process::End();
  }
}

// The player swims over the key: one key more in the player's data at once (the icon only shows
// it), the bar shows it after the flight, the key is gone and a second pass pays nothing.
TEST_F(HomeArenaKeys, ThePlayerPicksTheKeyUpOnceAndTheBarShowsIt) {
  StartHomeRound(3);
  ASSERT_NE(Key(), nullptr);
  ASSERT_EQ(PGBoard::getUnlockedKeysAmount(), 2);
  const engine::Vector3 at = Key()->transform().position();
  PlacePlayer(at - engine::Vector3(0, 0, 1));
  Step(2);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);
  EXPECT_EQ(Key(), nullptr);
  Advance(1.2f);
  ASSERT_NE(KeyManagerUI::Instance(), nullptr);
  ASSERT_TRUE(KeyManagerUI::Instance()->txtKeyCount);
  EXPECT_EQ(KeyManagerUI::Instance()->txtKeyCount->text(), "3");
  PlacePlayer(at + engine::Vector3(0, 0, 20));
  Step(2);
  PlacePlayer(at);
  Step(2);
  EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), 3);

  // The round's end takes the key bar off the HUD.
  Manager().GameOver(ResultType::KilledInAction);
  Step();
  EXPECT_FALSE(KeyBar()->activeInHierarchy());
}

}  // namespace

}  // namespace Tidebrawl
