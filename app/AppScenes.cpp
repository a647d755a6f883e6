#include "app/AppScenes.h"

#include "app/EngineTestScene.h"
#include "engine/scene/SceneManager.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/settings/SettingsSetup.h"

namespace app {

namespace {
// The engine test scene stays reachable with --scene EngineTest.
constexpr int kEngineTestBuildIndex = 99;
}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
  // Every subsystem registers its scenes, panels and services for this run.
  SettingsSetup::Register();
  RegisterShellScenes(scenes);
  scenes.Register(kEngineTestScene, kEngineTestBuildIndex, BuildEngineTestScene);
}

std::string StartScene() { return HomeScene::kName; }

}  // namespace app
