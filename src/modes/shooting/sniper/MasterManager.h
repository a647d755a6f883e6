#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/shooting/sniper/MyProductList.h"
#include "src/modes/shooting/sniper/PrefabsList.h"

namespace engine {
class Camera;
class GameObject;
class Light;
class Transform;
}  // namespace engine

namespace Longsight {

class GameManager;
class LevelManager;
class PlayerController;
class UIManager;
class PanelGame;
class FXManager;
class WeaponUI;

// The Sniper scene's hub: the references every Sniper class reaches through Instance() (the
// managers, cameras, light, waypoints and environments), the scene's template list and the
// hunted-creature list. The first one to wake is the scene's; its scene owns it.
class MasterManager : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static MasterManager* Instance();

  std::vector<engine::Handle<engine::Transform>> waypoints;
  std::vector<engine::Handle<engine::Transform>> waypointsCloseRange;
  ObjectRef player;  // the lookout, carrying the PlayerController
  ObjectRef mainCamera;
  ObjectRef playerCamera;
  engine::Handle<engine::Light> directionalLight;
  PrefabsList prefabsList;
  engine::Handle<FXManager> fxManager;
  engine::Handle<PanelGame> panelGame;
  engine::Handle<GameManager> gameManager;
  engine::Handle<UIManager> uiManager;
  engine::Handle<WeaponUI> weaponUI;  // the scope HUD (its root: weaponUI->weaponUI)
  engine::Handle<LevelManager> levelManager;
  ObjectRef resourceBarCanvas;
  ObjectRef smallFishHolder;
  ObjectRef uiCamera;
  ObjectRef lightRay;  // shown by day
  std::vector<ObjectRef> environmentList;
  int randomEnvNo = 0;
  bool isNightModeEnable = false;

  void Awake() override;
  void OnDestroy() override;
  // Quitting inside the Sniper ends any trial and gives the player's own creature back.
  void OnApplicationQuit() override;

  // A missed shot: every target of the level hears it.
  void OnPlayerMiss();

  // The shared hunted-creature list of the run (it outlives the scene).
  static MyProductList& myProductList();
  PlayerController* playerController() const;
  engine::Camera* mainCameraComponent() const;
  // Shows environment `index` (hiding the others) and keeps it as the attempt's.
  void ShowEnvironment(int index);
};

}  // namespace Longsight
