#include "src/modes/shooting/sniper/SniperScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/screens/SniperScreens.h"

namespace Longsight {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {
// Where the creatures wander: the container's origin in the world, ahead of and below the lookout.
const Vector3 kStageCentre{0, -160, 700};
}  // namespace

void SniperScene::Build(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  GameObject& root = scene.CreateGameObject("MasterManager");
  auto& hub = root.AddComponent<MasterManager>();
  hub.gameManager = root.AddComponent<GameManager>().handle<GameManager>();
  GameObject& light = scene.CreateGameObject("Directional Light");
  light.transform().setEulerAngles({50, -30, 0});
  hub.directionalLight = light.AddComponent<engine::Light>().handle<engine::Light>();
  MakeEnvironments(scene, hub);
  MakeLookout(scene, hub);
  GameObject& levels = scene.CreateGameObject("LevelManager");
  auto& levelManager = levels.AddComponent<LevelManager>();
  GameObject& container = scene.CreateGameObject("AnimalContainer");
  container.transform().setPosition(kStageCentre);
  levelManager.animalContainer = container.handle<GameObject>();
  hub.levelManager = levelManager.handle<LevelManager>();
  SniperScreens::Build(scene, hub);
}

void SniperScene::MakeLookout(engine::Scene& scene, MasterManager& hub) {
  GameObject& player = scene.CreateGameObject("Player");
  GameObject& holder = GameObject::Create("PlayerHolder", &player.transform());
  holder.transform().setLocalPosition({0, -3, 6});
  GameObject& camera = GameObject::Create("Main Camera", &player.transform());
  camera.setTag("MainCamera");
  camera.AddComponent<engine::Camera>().farClipPlane = 2000;
  GameObject& playerCamera = GameObject::Create("PlayerCamera", &player.transform());
  auto& controller = player.AddComponent<PlayerController>();
  controller.mainCamera = camera.handle<GameObject>();
  controller.playerCamera = playerCamera.handle<GameObject>();
  controller.playerHolder = holder.handle<GameObject>();
  hub.player = player.handle<GameObject>();
  hub.mainCamera = controller.mainCamera;
  hub.playerCamera = controller.playerCamera;
}

void SniperScene::MakeEnvironments(engine::Scene& scene, MasterManager& hub) {
  GameObject& holder = scene.CreateGameObject("Environments");
  for (int i = 0; i < kEnvironmentCount; ++i) {
    GameObject& env = GameObject::Create("Environment" + std::to_string(i), &holder.transform());
    env.transform().setPosition(kStageCentre);
    GameObject& floor = GameObject::Create("Floor", &env.transform());
    floor.transform().setLocalPosition({0, -2, 10});
    floor.transform().setLocalScale({240, 1, 160});
    floor.AddComponent<engine::MeshView>("Disc", Color::FromRGBA8(200, 180, 120, 255));
    env.SetActive(false);
    hub.environmentList.push_back(env.handle<GameObject>());
  }
  GameObject& ray = scene.CreateGameObject("LightRay");
  hub.lightRay = ray.handle<GameObject>();
  MakeWaypoints(&holder.transform(), hub);
}

void SniperScene::MakeWaypoints(engine::Transform* parent, MasterManager& hub) {
  GameObject& far = GameObject::Create("Waypoints", parent);
  GameObject& close = GameObject::Create("WaypointsCloseRange", parent);
  for (int i = 0; i < kWaypointCount; ++i) {
    const float x = -45.0f + 90.0f * static_cast<float>(i % 4) / 3.0f;
    const float z = i < 4 ? 40.0f : -20.0f;
    GameObject& point = GameObject::Create("Waypoint" + std::to_string(i), &far.transform());
    point.transform().setPosition(kStageCentre + Vector3{x, 0, z});
    hub.waypoints.push_back(point.transform().handle<engine::Transform>());
    GameObject& near = GameObject::Create("Waypoint" + std::to_string(i), &close.transform());
    near.transform().setPosition(kStageCentre + Vector3{x * 0.5f, 0, z * 0.5f - 10});
    hub.waypointsCloseRange.push_back(near.transform().handle<engine::Transform>());
  }
}

}  // namespace Longsight
