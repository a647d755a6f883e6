#include "src/village/battle/BattleScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/shell/format/ShellUi.h"
#include "src/village/battle/FightManager.h"

namespace {
// Slot rows of a side, front pair in the middle, fanning out up and down.
constexpr float kSlotY[FightManager::kSlots] = {115, -69, 299, -253, 483, -437};
constexpr float kOwnX = -330;
constexpr float kOpponentX = 330;
}  // namespace

void BattleScene::Build(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  engine::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setLocalPosition({0, 1, -10});
  camera.AddComponent<engine::Camera>();

  engine::GameObject& canvas = scene.CreateGameObject("Canvas");
  engine::RectTransform::Of(canvas);
  canvas.AddComponent<engine::CanvasScaler>();
  canvas.AddComponent<engine::Canvas>().setSortingOrder(0);

  engine::GameObject& stage = ShellUi::Fill("imgBackground", &canvas.transform());
  ShellUi::AddImage(stage, engine::Color::FromRGBA8(16, 70, 110)).setRaycastTarget(false);
  ShellUi::AddImage(ShellUi::Rect("Seabed", &stage.transform(), {0, -860}, {1080, 200}),
                    engine::Color::FromRGBA8(170, 150, 100))
      .setRaycastTarget(false);
  engine::GameObject& field = ShellUi::Fill("Field", &canvas.transform());

  engine::GameObject& root = scene.CreateGameObject("FightManager");
  auto& manager = root.AddComponent<FightManager>();
  manager.canvas = canvas.handle<engine::GameObject>();
  manager.field = field.handle<engine::GameObject>();
  for (int i = 0; i < FightManager::kSlots; ++i) {
    manager.ownedFightersPositionList[static_cast<std::size_t>(i)] = {kOwnX, kSlotY[i]};
    manager.opponentFightersPositionList[static_cast<std::size_t>(i)] = {kOpponentX, kSlotY[i]};
  }
}
