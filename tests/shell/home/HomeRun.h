#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/PanelTable.h"
#include "src/shell/home/UIManager.h"
#include "tests/support/TempDir.h"

namespace hometest {

// 2024-03-01 12:00:00 UTC.
constexpr std::int64_t kWallClock = 1709294400;

// Runs of the game on one data folder with the home scene registered and, unless told otherwise,
// a recording screen registered for every panel id of the loader's table: each screen is an object
// named "Panel<id>" and its id is appended to `opened` when it is built.
class HomeRun : public ::testing::Test {
 protected:
  explicit HomeRun(const std::string& folderPrefix = "deepfin-shell-home") : dir_(folderPrefix) {}
  void TearDown() override { engine::Process::End(); }

  engine::Process& StartRun(std::int64_t wallClock = kWallClock, bool recordPanels = true,
                            std::uint64_t seed = 7) {
    engine::ProcessOptions options;
    options.dataDir = dir_.path() / "data";
    options.assetsDir = testsupport::AssetsDir();
    options.appVersion = "1.0";
    options.seed = seed;
    options.wallClockStart = wallClock;
    engine::Process& process = engine::Process::Start(options);
    process.Get<engine::Input>();
    process.Get<engine::EventSystem>();
    RegisterShellScenes(process.scenes());
    if (recordPanels) RecordEveryPanel();
    return process;
  }
  void EndRun() { engine::Process::End(); }

  // Loads the home scene as the first scene of the run and runs its first frame.
  void LoadHome() {
    engine::Process::Current().scenes().LoadSceneNow(HomeScene::kName);
    Step();
  }
  // A later visit of the home scene in the same run (a deferred load, as a mode's way home).
  void ReturnHome() {
    engine::Process::Current().scenes().LoadScene(HomeScene::kBuildIndex);
    Step();  // the load happens at the end of this frame
    Step();  // the new scene's first frame
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(1.0f / 60.0f);
  }

  void RecordEveryPanel() {
    for (const PanelEntry& entry : PanelTable::All()) RecordPanel(entry.id);
  }
  void RecordPanel(int id) {
    PanelRegistry::Current().Register(
        id, [this, id](engine::Transform* parent) -> engine::GameObject& {
          opened.push_back(id);
          engine::GameObject& panel =
              engine::GameObject::Create("Panel" + std::to_string(id), parent);
          engine::RectTransform::Of(panel).Stretch();
          return panel;
        });
  }

  UIManager& Manager() {
    UIManager* manager = UIManager::sharedManager();
    EXPECT_NE(manager, nullptr);
    return *manager;
  }
  // Panel objects of that id alive in the active scene.
  int Alive(int id) {
    int count = 0;
    for (const auto& obj : engine::Process::Current().scenes().activeScene().objects())
      if (!obj->pendingDestroy() && obj->name() == "Panel" + std::to_string(id)) ++count;
    return count;
  }

  testsupport::TempDir dir_;
  std::vector<int> opened;
};

}  // namespace hometest
