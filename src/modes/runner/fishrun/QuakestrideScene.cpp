/*
 * Assembles the runner scene in one pass: storage and sound first, then the carrier with the
 * camera under it, the light, the game manager and finally the canvas with its screens. The game
 * manager gets handles to the follower and the camera poses, so these have to exist before it is
 * filled in. The follower and camera parent share one moving frame, which keeps the camera and its
 * end poses in step with the carrier.
 */
#include "src/modes/runner/fishrun/QuakestrideScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/shared/LabelProjection.h"
#include "src/modes/runner/fishrun/LevelLibrary.h"
#include "src/modes/runner/fishrun/PathFollower.h"
#include "src/modes/runner/fishrun/RunnerCreature.h"
#include "src/modes/runner/fishrun/SoundManager.h"
#include "src/modes/runner/fishrun/StorageManager.h"
#include "src/modes/runner/fishrun/screens/FightCompleteUi.h"
#include "src/modes/runner/fishrun/screens/LevelFailUI.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "src/shop/keys/KeyManagerUI.h"

namespace Quakestride {

namespace {

using engine::GameObject;

// A pose in the carrier's frame (x forward, y up, z to the left).
GameObject& Pose(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                 engine::Vector3 angles) {
  // Position and angles are local, so the pose moves with its parent.
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(position);
  obj.transform().setLocalEulerAngles(angles);
  return obj;
}

}  // namespace

void QuakestrideScene::Build(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  GameObject::Create("StorageManager").AddComponent<StorageManager>();
  SoundManager::Build();

  GameObject& carrier = GameObject::Create("PathFollower");
  auto& follower = carrier.AddComponent<PathFollower>();
  follower.speed = kStartSpeed;
  follower.MaxSpeed = kStartMaxSpeed;
  // The carrier is built standing still: nothing in this function enables the follower again.
  follower.setEnabled(false);
  // The -90 degree yaw turns the children's +x onto the carrier's forward. A child at x = -12.7 is
  // therefore 12.7 units behind, and the camera's own yaw of 90 cancels the turn so that it looks
  // down the road.
  GameObject& mainParent = Pose("MainParent", &carrier.transform(), {}, {0, -90, 0});
  GameObject& camParent = Pose("CamParent", &carrier.transform(), {}, {0, -90, 0});
  GameObject& cam =
      Pose("Main Camera", &camParent.transform(), {-12.7f, 7.52f, 0.3f}, {15.9f, 90, 0});
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 60;
  cam.AddComponent<LabelProjection>();
  // These three are empty objects beside the camera, in the same frame, so their numbers compare
  // directly with the camera's. A yaw of 105 looks 15 degrees off the road's direction, and 120
  // looks 30 degrees off.
  GameObject& duelPose = Pose("FinalCamPos", &camParent.transform(), {-7, 6, 3}, {25, 105, 0});
  GameObject& wallPose = Pose("FinalCamPos1", &camParent.transform(), {-10, 9, 6}, {25, 120, 0});
  GameObject& closePose = Pose("FianlCamPos", &camParent.transform(), {-7, 4, 0.3f}, {14, 90, 0});

  GameObject& light = GameObject::Create("Directional Light");
  light.transform().setEulerAngles({50, -30, 0});
  light.AddComponent<engine::Light>();

  // The ending is chosen once, while the scene is built. Levels count from 0 and the test is level
  // % 3 == 2, so levels 2, 5 and 8 get the wall walk.
  GameObject& managerObject = GameObject::Create("GameManager");
  auto& manager = managerObject.AddComponent<GameManager>();
  manager.Hands = RunnerCreature::Hands();
  manager.LevelPrefabs = LevelLibrary::Templates();
  // Every third level ends in the wall walk, the others in the tap duel.
  manager.IsnewEndScene = GameManager::GetCurrentLevel() % kWallWalkEvery == kWallWalkEvery - 1;
  manager.p = follower.handle<PathFollower>();
  manager.MainParent = mainParent.transform().handle<engine::Transform>();
  manager.FinalCamPos = duelPose.transform().handle<engine::Transform>();
  manager.FinalCamPos1 = wallPose.transform().handle<engine::Transform>();
  manager.FianlCamPos = closePose.transform().handle<engine::Transform>();

  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("RunnerCanvas", 30);
  UiManager::Build(&canvas.transform());
  // The board-key bar, below the progress bar: a key wall of the finale credits one key from the
  // second level on, when the bar shows.
  engine::GameObject& keys = KeyManagerUI::Build(&canvas.transform());
  engine::RectTransform::Of(keys).setAnchoredPosition({0, -260});
  // Hides just the child named "KeyBar" on level 0. The root stays active, and a missing child is
  // passed over.
  if (engine::Transform* bar = keys.transform().Find("KeyBar"))
    bar->gameObject().SetActive(GameManager::GetCurrentLevel() > 0);
  FightCompleteUi::Build(&canvas.transform());
  LevelFailUI::Build(&canvas.transform());
}

}  // namespace Quakestride
