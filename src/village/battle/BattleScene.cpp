#include "src/village/battle/BattleScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/format/ShellUi.h"
#include "src/village/battle/FightManager.h"

namespace {
// The field, seen by the camera from kCameraZ: the player's side on the left, the opponents' on
// the right; each side's slots, front pair in the middle, fanning out up and down.
constexpr float kCameraZ = -10;
constexpr float kFieldZ = -3;
constexpr float kSlotY[FightManager::kSlots] = {1.48f, 0.71f, 2.26f, -0.07f, 3.03f, -0.84f};
constexpr float kOwnX = -1.05f;
constexpr float kOpponentX = 1.05f;
// The stage background fills the view behind the field.
constexpr float kStageZ = 40;
constexpr engine::Vector3 kStageSize{60, 70, 1};
}  // namespace

void BattleScene::Build(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  engine::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setLocalPosition({0, 1, kCameraZ});
  camera.AddComponent<engine::Camera>();
  scene.CreateGameObject("Directional Light").AddComponent<engine::Light>();

  // The stage the controller dresses with the battle's background (FightDragonAuto).
  engine::GameObject& stage = scene.CreateGameObject("imgBackground");
  stage.transform().setLocalPosition({0, 1, kStageZ});
  stage.transform().setLocalScale(kStageSize);
  stage.AddComponent<engine::MeshView>("Quad", engine::Color::FromRGBA8(16, 70, 110));

  engine::GameObject& field = scene.CreateGameObject("Field");
  field.transform().setLocalPosition({0, 0, 0});

  engine::GameObject& canvas = scene.CreateGameObject("Canvas");
  engine::RectTransform::Of(canvas);
  canvas.AddComponent<engine::CanvasScaler>();
  canvas.AddComponent<engine::Canvas>().setSortingOrder(0);
  // The fighters' labels first, so that the HUD and the result panel draw over them.
  ShellUi::Fill("Labels", &canvas.transform());

  engine::GameObject& root = scene.CreateGameObject("FightManager");
  auto& manager = root.AddComponent<FightManager>();
  manager.canvas = canvas.handle<engine::GameObject>();
  manager.field = field.handle<engine::GameObject>();
  manager.stage = stage.handle<engine::GameObject>();
  for (int i = 0; i < FightManager::kSlots; ++i) {
    manager.ownedFightersPositionList[static_cast<std::size_t>(i)] = {kOwnX, kSlotY[i], kFieldZ};
    manager.opponentFightersPositionList[static_cast<std::size_t>(i)] = {kOpponentX, kSlotY[i],
                                                                         kFieldZ};
  }
}
