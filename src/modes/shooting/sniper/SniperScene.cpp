/*
 * Assembles the scene in code and wires it together through the hub. Build makes the MasterManager
 * object first, and each later step creates its objects and stores handles to them in the hub. The
 * order matters: the scope HUD hands its bomb button to the player that MakeLookout made, and the
 * screens come last, when the hub's other parts are in place. Fixed world positions tie the
 * environments, waypoints and creature container to one stage centre.
 */
#include "src/modes/shooting/sniper/SniperScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "src/modes/shooting/sniper/AnimalCanvas.h"
#include "src/modes/shooting/sniper/BulletController.h"
#include "src/modes/shooting/sniper/FXManager.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/SoundManager.h"
#include "src/modes/shooting/sniper/WeaponUI.h"
#include "src/modes/shooting/sniper/screens/SniperScreens.h"

namespace Longsight {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {
// Where the creatures wander: the container's origin in the world, ahead of and below the lookout,
// among the environments' mines.
const Vector3 kStageCentre{-65, -175, 700};
// The lookout is 300 units short of the stage centre in z and 25 above it, so moving one without
// the other changes the shooting distance and angle.
const Vector3 kLookout{-65, -150, 400};

// Position and scale are local to the parent, so a mesh under an environment is placed relative to
// the stage centre, not the world origin.
GameObject& Mesh(const std::string& name, engine::Transform* parent, const std::string& shape,
                 Color color, Vector3 scale, Vector3 local) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// The reef of an environment: a sand floor, rocks and kelp, in that environment's colours.
void MakeReef(GameObject& env, int index) {
  // The colour tables have three entries, one per environment. Raising kEnvironmentCount means
  // adding a colour to both, or the index runs past their end.
  const Color sand[] = {Color::FromRGBA8(214, 190, 130, 255), Color::FromRGBA8(170, 160, 140, 255),
                        Color::FromRGBA8(120, 150, 120, 255)};
  const Color rock[] = {Color::FromRGBA8(110, 100, 95, 255), Color::FromRGBA8(80, 85, 100, 255),
                        Color::FromRGBA8(95, 80, 70, 255)};
  Mesh("Floor", &env.transform(), "Disc", sand[index], {760, 1, 760}, {0, -12, 40});
  for (int i = 0; i < 9; ++i) {
    // Nine rocks run from -150 to 150 in steps of 37.5. The last term shifts the whole row by 0,
    // 13 or 6 for environments 0, 1 and 2, so that their reefs differ.
    const float x = -150.0f + 37.5f * static_cast<float>(i) + (index * 13 % 20);
    // The remainder scatters the rocks over four depths without a random source, so a reef looks
    // the same on each build. In environment 0 the first four rocks get z 110, 185, 160 and 135.
    const float z = 110.0f + 25.0f * static_cast<float>((i * 7 + index) % 4);
    Mesh("Rock", &env.transform(), "Sphere", rock[index],
         {18.0f + (i % 3) * 6, 10.0f + (i % 2) * 8, 16}, {x, -8, z});
  }
  for (int i = 0; i < 12; ++i) {
    const float x = -120.0f + 22.0f * static_cast<float>(i);
    const float z = 70.0f + 12.0f * static_cast<float>((i * 5 + index) % 5);
    // Green drops by 20 per environment (150, 130, 110), and the heights cycle through 14, 18, 22
    // and 26 along the row.
    Mesh("Kelp", &env.transform(), "Cylinder", Color::FromRGBA8(40, 150 - index * 20, 70, 255),
         {1.5f, 14.0f + (i % 4) * 4, 1.5f}, {x, -4, z});
  }
}
}  // namespace

void SniperScene::Build(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  GameObject& root = scene.CreateGameObject("MasterManager");
  auto& hub = root.AddComponent<MasterManager>();
  hub.gameManager = root.AddComponent<GameManager>().handle<GameManager>();
  auto& fx = root.AddComponent<FXManager>();
  fx.MakeTemplates();
  hub.fxManager = fx.handle<FXManager>();
  SoundManager::Build(&root.transform());
  hub.prefabsList.SetPrefab(PrefabName::AnimalCanvas, &AnimalCanvas::Build);
  for (const char* weapon : {"101", "102", "103", "104", "105"})
    hub.prefabsList.bulletPrefabs.push_back(
        {weapon, [weapon](engine::Transform* parent) -> GameObject& {
           // The lambda runs long after this loop, when a bullet is wanted. It copies the pointer,
           // which stays valid because it points to a string literal.
           return BulletController::Build(parent, BulletController::ColourOf(weapon));
         }});
  GameObject& light = scene.CreateGameObject("Directional Light");
  light.transform().setEulerAngles({50, -30, 0});
  hub.directionalLight = light.AddComponent<engine::Light>().handle<engine::Light>();
  MakeEnvironments(scene, hub);
  MakeLookout(scene, hub);
  GameObject& levels = scene.CreateGameObject("LevelManager");
  auto& levelManager = levels.AddComponent<LevelManager>();
  GameObject& container = scene.CreateGameObject("AnimalContainer");
  // The container shares its origin with the environments and the waypoints, so creatures placed
  // under it start out among them.
  container.transform().setPosition(kStageCentre);
  levelManager.animalContainer = container.handle<GameObject>();
  hub.levelManager = levelManager.handle<LevelManager>();
  GameObject& scopeHud = WeaponUI::Build();
  if (auto* weaponUi = scopeHud.GetComponent<WeaponUI>()) {
    hub.weaponUI = weaponUi->handle<WeaponUI>();
    // MakeLookout has already run here, so the player and its controller exist to receive the
    // button. Building the HUD earlier would leave the bomb button unset.
    if (PlayerController* player = hub.playerController())
      player->bombButton = weaponUi->bombButton;
  }
  SniperScreens::Build(scene, hub);
}

// The cameras, the holder, the ledge and the caustic are children of the player, so they move and
// turn with it. The controller gets its handles first and the hub then copies the two camera
// handles from it, which keeps both pointing at the same objects.
void SniperScene::MakeLookout(engine::Scene& scene, MasterManager& hub) {
  GameObject& player = scene.CreateGameObject("Player");
  player.transform().setPosition(kLookout);
  GameObject& holder = GameObject::Create("PlayerHolder", &player.transform());
  holder.transform().setLocalPosition({1.2f, -2.2f, 4.5f});
  GameObject& camera = GameObject::Create("Main Camera", &player.transform());
  camera.setTag("MainCamera");
  // The stage centre is about 301 units away, so the far plane leaves ample room for the reef and
  // the beams behind it.
  camera.AddComponent<engine::Camera>().farClipPlane = 2000;
  GameObject& playerCamera = GameObject::Create("PlayerCamera", &player.transform());
  auto& controller = player.AddComponent<PlayerController>();
  controller.mainCamera = camera.handle<GameObject>();
  controller.playerCamera = playerCamera.handle<GameObject>();
  controller.playerHolder = holder.handle<GameObject>();
  // The rock the lookout lies on.
  Mesh("Ledge", &player.transform(), "Box", Color::FromRGBA8(90, 80, 75, 255), {8, 2, 10},
       {0, -4, 3});
  GameObject& caustic = GameObject::Create("Caustic", &player.transform());
  caustic.setTag("caustic");
  controller.caustic = caustic.handle<GameObject>();
  hub.player = player.handle<GameObject>();
  hub.mainCamera = controller.mainCamera;
  hub.playerCamera = controller.playerCamera;
}

void SniperScene::MakeEnvironments(engine::Scene& scene, MasterManager& hub) {
  GameObject& holder = scene.CreateGameObject("Environments");
  for (int i = 0; i < kEnvironmentCount; ++i) {
    GameObject& env = GameObject::Create("Environment" + std::to_string(i), &holder.transform());
    env.transform().setPosition(kStageCentre);
    MakeReef(env, i);
    // The environments all sit at the same place, so each starts hidden and stays so until one is
    // switched on. Their order in the hub's list is their index.
    env.SetActive(false);
    hub.environmentList.push_back(env.handle<GameObject>());
  }
  GameObject& ray = scene.CreateGameObject("LightRay");
  for (int i = 0; i < 4; ++i) {
    // The four beams stand at x -160, -70, 20 and 110, all at z 760, a little behind the stage
    // centre.
    GameObject& beam =
        Mesh("Beam", &ray.transform(), "Cylinder", Color::FromRGBA8(200, 235, 255, 60), {6, 260, 6},
             {-160.0f + 90.0f * static_cast<float>(i), -60, 760});
    beam.transform().setLocalEulerAngles({0, 0, 12});
  }
  hub.lightRay = ray.handle<GameObject>();
  // The waypoints hang under the common holder and not under an environment, so hiding an
  // environment does not deactivate them.
  MakeWaypoints(&holder.transform(), hub);
}

// Lays out two rows of four points and a tighter copy for close range. Both lists grow together,
// so the same index in each names a matching pair.
void SniperScene::MakeWaypoints(engine::Transform* parent, MasterManager& hub) {
  GameObject& far = GameObject::Create("Waypoints", parent);
  GameObject& close = GameObject::Create("WaypointsCloseRange", parent);
  for (int i = 0; i < kWaypointCount; ++i) {
    // The column i % 4 gives x -45, -15, 15 and 45. Points 0 to 3 form the far row at z 40, and 4
    // to 7 the near row at z -20.
    const float x = -45.0f + 90.0f * static_cast<float>(i % 4) / 3.0f;
    const float z = i < 4 ? 40.0f : -20.0f;
    GameObject& point = GameObject::Create("Waypoint" + std::to_string(i), &far.transform());
    point.transform().setPosition(kStageCentre + Vector3{x, 0, z});
    hub.waypoints.push_back(point.transform().handle<engine::Transform>());
    GameObject& near = GameObject::Create("Waypoint" + std::to_string(i), &close.transform());
    // Halves the offsets and pulls the point 10 nearer the lookout. Point 0 is at (-110, -175,
    // 740) in the wide set and at (-87.5, -175, 710) in this one.
    near.transform().setPosition(kStageCentre + Vector3{x * 0.5f, 0, z * 0.5f - 10});
    hub.waypointsCloseRange.push_back(near.transform().handle<engine::Transform>());
  }
}

}  // namespace Longsight
