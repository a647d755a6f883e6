#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/products/ProductHooks.h"
#include "src/core/AppDelegate.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/HubSetup.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/ports/GameLoaderPort.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ModeLauncher.h"
#include "src/shell/ports/ShellPorts.h"
#include "src/shell/settings/SettingsSetup.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "tests/support/TempDir.h"

namespace hubtest {

// The arena as the hub sees it: records what it is asked; mode scenes load as registered.
class FakeArena : public NullModeLauncherPort {
 public:
  void SetGameType(int gameType) override { gameTypes.push_back(gameType); }
  void LoadMap(int mapIndex) override { maps.push_back(mapIndex); }
  void ActivateUnderwater() override { ++rounds; }
  std::vector<int> gameTypes, maps;
  int rounds = 0;
};

class LoadedOverlay : public GameLoaderPort {
 public:
  bool loadCompleted() const override { return true; }
};

// Runs of the game with the home hub installed, on one data folder. Every mode scene is
// registered as an empty scene whose loads are counted in `loads`.
class HubRun : public ::testing::Test {
 protected:
  void TearDown() override {
    if (engine::Process::Running()) engine::Process::End();
  }

  engine::Process& StartRun() {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    options.appVersion = "1.0";
    options.seed = 5;
    options.wallClockStart = 1709294400;
    engine::Process& process = engine::Process::Start(options);
    process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    SettingsSetup::Register();
    HubSetup::Register();
    RegisterShellScenes(process.scenes());
    int index = 20;
    for (const char* name : {"Longsight", "ReefgulpIO", "103", "Quakestride", "Tallyhorde",
                             "Wall_Keep", "Stillfire"}) {
      const std::string scene = name;
      process.scenes().Register(scene, index++, [this, scene](engine::Scene&) { ++loads[scene]; });
    }
    arena = std::make_shared<FakeArena>();
    ModeLauncher::Set(arena);
    auto& services = HubServices::Current();
    services.logAnalyticsEvent = [this](const std::string& e) { events.push_back(e); };
    services.addFreePassStars = [this](int n) { stars += n; };
    auto& hooks = ProductHooks::Current();
    hooks.isKeyPresent = [this](const std::string& key) { return vault.count(key) > 0; };
    hooks.sendProgressionStatus = [this](const std::string& key) { ++vault[key]; };
    return process;
  }

  void LoadHome() {
    engine::Process::Current().scenes().LoadSceneNow(HomeScene::kName);
    Step();
  }
  void ReturnHome() {
    engine::Process::Current().scenes().LoadScene(HomeScene::kBuildIndex);
    Step(2);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(1.0f / 60.0f);
  }
  void Advance(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Owned creatures besides the starting one, in catalogue order.
  void AddCreatures(int n) {
    int made = 0;
    for (const auto& info : DBProductInfo::GetAllProductInfo()) {
      if (made == n) break;
      if (info->productid == 2808) continue;
      ASSERT_TRUE(ProductData::CreateProductInDatabase(info->productid, false, 1, ""));
      ++made;
    }
  }
  // A home with `owned` creatures in all (2808 first), the team as creation left it.
  void HomeWith(int owned) {
    StartRun();
    LoadHome();
    AddCreatures(owned - 1);
    ReturnHome();
  }

  StartPanelFight& Hub() {
    auto* hub = StartPanelFight::Instance();
    EXPECT_NE(hub, nullptr);
    return *hub;
  }
  StartPanelProduct& Showcase() {
    auto* showcase = StartPanelProduct::Instance();
    EXPECT_NE(showcase, nullptr);
    return *showcase;
  }
  static void Click(const engine::Handle<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }
  static bool Visible(const engine::Handle<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy();
  }

  testsupport::TempDir dir_{"deepfin-shell-hub"};
  std::shared_ptr<FakeArena> arena;
  std::map<std::string, int> loads, vault;
  std::vector<std::string> events;
  int stars = 0;
};

}  // namespace hubtest
