/*
 * Creates the objects of the scene in code and links them by handles. The mover comes before the
 * manager because the manager takes handles to the pivot and camera poses below it. The creature's
 * pivot and the camera's pivot are siblings under the mover, so both travel with it while each can
 * be moved or turned alone.
 */
#include "src/modes/runner/crestshift/CrestshiftScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/runner/crestshift/QXCreature.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/QXGoForward.h"
#include "src/modes/runner/crestshift/QXLevelLibrary.h"
#include "src/modes/runner/crestshift/QXSoundManager.h"
#include "src/modes/runner/crestshift/QXStorageManager.h"
#include "src/modes/runner/crestshift/screens/QXUiManager.h"
#include "src/modes/runner/shared/LabelProjection.h"

namespace Quakestride {

namespace {

using engine::GameObject;

// A pose in the mover's turned frame (x forward, y up, z to the left).
GameObject& Pose(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                 engine::Vector3 angles) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(position);
  obj.transform().setLocalEulerAngles(angles);
  return obj;
}

}  // namespace

void CrestshiftScene::Build(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  GameObject::Create("QXStorageManager").AddComponent<QXStorageManager>();
  QXSoundManager::Build();

  GameObject& light = GameObject::Create("Directional Light");
  light.transform().setEulerAngles({50, -30, 0});
  light.AddComponent<engine::Light>();

  GameObject& moverObject = GameObject::Create("QXGoForward");
  moverObject.AddComponent<QXGoForward>();
  // A yaw of -90 lays the pivot's x axis along the mover's z axis, which is why poses below it
  // count x as forward.
  GameObject& mainParent = Pose("MainParent", &moverObject.transform(), {}, {0, -90, 0});
  GameObject& camParent = Pose("CamParent", &moverObject.transform(), {}, {0, -90, 0});
  // 9 units behind and 6 above the pivot; the yaw of 90 cancels the pivot's -90, so the camera
  // looks along the run, pitched down by 22.
  GameObject& cam = Pose("Main Camera", &camParent.transform(), {-9, 6, 0}, {22, 90, 0});
  cam.setTag("MainCamera");
  cam.AddComponent<engine::Camera>().fieldOfView = 60;
  cam.AddComponent<LabelProjection>();
  // The two finish poses are bare markers. They must share the camera's parent, since their local
  // position and angles are used as tween targets for the camera's own local values.
  GameObject& finishPose = Pose("FinalCamPos", &camParent.transform(), {-8, 5, -3}, {22, 72, 0});
  GameObject& closePose =
      Pose("FianlCamPos", &camParent.transform(), {-6, 3.5f, -2.5f}, {14, 68, 0});

  GameObject& managerObject = GameObject::Create("QXGameManager");
  auto& manager = managerObject.AddComponent<QXGameManager>();
  // A builder is stored here, not a creature: one is built when the function is called with a
  // parent.
  manager.Hands = {
      {[](engine::Transform* parent) -> GameObject& { return QXCreature::Build(parent); }}};
  manager.LevelPrefabs = QXLevelLibrary::Templates();
  manager.MainParent = mainParent.transform().handle<engine::Transform>();
  manager.FinalCamPos = finishPose.transform().handle<engine::Transform>();
  manager.FianlCamPos = closePose.transform().handle<engine::Transform>();

  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("CrestshiftCanvas", 30);
  QXUiManager::Build(&canvas.transform());
}

}  // namespace Quakestride
