#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/shell/stage/LevelDataContainer.h"
#include "src/shell/stage/LevelPrefabs.h"
#include "src/shell/stage/UIPrefabs.h"

namespace MiniGame {

// The root of the stage framework of a level-based mini-game. The first root to wake is shared
// and survives scene loads; a root in a later scene destroys its own object. On the run's first
// wake it shows the start panel; on every later wake (after a level's scene reload) it has the
// stage manager show the current level and switches its own scene camera off.
class UIManager : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static UIManager* sharedInstance();
  // True until the first root of the run has woken.
  static bool isFirstTime();

  UIPrefabs uiPrefabs;
  LevelPrefabs levelPrefabs;
  LevelDataContainer levelDataContainer;
  std::string startPanelPrefab;  // kept for the scene data; the start panel comes from uiPrefabs
  ObjectRef canvas;
  ObjectRef mainCamera;

  void Awake() override;

 private:
  void BecomeSharedOrLeave();
  void ShowStartOrLevel();
};

}  // namespace MiniGame
