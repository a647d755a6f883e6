/*
 * Assembles the home scene in code and registers it with the scene manager. The canvases come
 * first because later steps need them as parents or hand them to the UIManager, which opens its
 * panels under them. Contributions from other subsystems run at two points, before the UIManager
 * exists and after the alert manager is added. A contributor that looks for either object
 * therefore belongs in the later group.
 */
#include "src/shell/home/HomeScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/alerts/AlertViewManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/HomePlaceholderPanel.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/ports/HomeSceneHooks.h"

namespace {
// The order decides which canvas covers which: alerts at 100 draw over the shop at 50. The result
// is a handle because that is what the UIManager's canvas fields store.
engine::Handle<engine::GameObject> MakeCanvas(engine::Scene& scene, const std::string& name,
                                              int order) {
  engine::GameObject& obj = scene.CreateGameObject(name);
  engine::RectTransform::Of(obj);
  obj.AddComponent<engine::CanvasScaler>();
  obj.AddComponent<engine::Canvas>().setSortingOrder(order);
  return obj.handle<engine::GameObject>();
}

engine::GameObject& MakeCamera(engine::Scene& scene) {
  engine::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setLocalPosition({0, 1, -10});
  camera.AddComponent<engine::Camera>();
  return camera;
}
}  // namespace

void BuildHomeScene(engine::Scene& scene) {
  // A screen already registered for panel 1 wins, and repeated scene loads leave the existing
  // entry alone.
  PanelRegistry::Current().RegisterDefault(PanelId(Panel::Home), &HomePlaceholderPanel::Build);

  engine::Scene::BuildScope building(scene);
  engine::GameObject& camera = MakeCamera(scene);
  const auto canvas1080 = MakeCanvas(scene, "Canvas1080_1920", HomeScene::kOrderCanvas1080_1920);
  const auto canvas = MakeCanvas(scene, "Canvas", HomeScene::kOrderCanvas);
  const auto animation = MakeCanvas(scene, "AnimationCanvas", HomeScene::kOrderAnimationCanvas);
  const auto game = MakeCanvas(scene, "GameCanvas", HomeScene::kOrderGameCanvas);
  const auto leaderBoard =
      MakeCanvas(scene, "LeaderBoardCanvas", HomeScene::kOrderLeaderBoardCanvas);
  const auto iap = MakeCanvas(scene, "iapCanvas", HomeScene::kOrderIapCanvas);
  const auto alerts = MakeCanvas(scene, "AlertCanvas", HomeScene::kOrderAlertCanvas);

  // Early contributions wake before the panel loader (the start-up overlay).
  for (const auto& contribute : HomeSceneHooks::Current().beforeManager()) contribute(scene);

  engine::GameObject& root = scene.CreateGameObject("HomeRoot");
  // The parent matters: UIManager's Awake creates the resource-claim animation under its own
  // parent, which is this root.
  engine::GameObject& managerObject = scene.CreateGameObject("UIManager", &root.transform());
  auto& manager = managerObject.AddComponent<UIManager>();
  // These fields must be filled before UIManager's Start, which opens the first panels; an unset
  // canvas would give those panels a null parent.
  manager.Canvas = canvas;
  manager.iapCanvas = iap;
  manager.Canvas1080_1920 = canvas1080;
  manager.AnimationCanvas = animation;
  manager.GameCanvas = game;
  manager.LeaderBoardCanvas = leaderBoard;
  manager.mainCamera = camera.handle<engine::GameObject>();
  manager.productHolder =
      scene.CreateGameObject("productHolder", &root.transform()).handle<engine::GameObject>();
  manager.pageProductHolder =
      scene.CreateGameObject("pageProductHolder", &root.transform()).handle<engine::GameObject>();

  // The alert canvas has no field in UIManager, so panels opened by id are never placed on it.
  engine::GameObject& alertObject = ShellUi::Fill("AlertViewManager", &alerts->transform());
  alertObject.AddComponent<AlertViewManager>();

  for (const auto& contribute : HomeSceneHooks::Current().afterManager()) contribute(scene);
}

void RegisterShellScenes(engine::SceneManager& scenes) {
  scenes.Register(HomeScene::kName, HomeScene::kBuildIndex, &BuildHomeScene);
}
