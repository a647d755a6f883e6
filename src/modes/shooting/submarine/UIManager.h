#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class LevelCompleteGlobal;

namespace Dunetrail {

class GameCanvas;

// The chase's screens: the start canvas with its pulsing prompt, the in-chase canvas, the gun
// buttons, the shared victory panel and the lose panel. A closed victory panel raises the mode's
// level "SubmarineLevel".
class UIManager : public engine::Behaviour {
 public:
  static constexpr const char* kLevelKey = "SubmarineLevel";
  static constexpr int kWinReward = 15;

  static UIManager* Instance();

  engine::Handle<GameCanvas> gameCanvas;
  engine::Handle<engine::GameObject> menuCanvas;
  std::vector<engine::Handle<engine::GameObject>> gunButtons;
  engine::Handle<LevelCompleteGlobal> panelWin;
  engine::Handle<engine::GameObject> panelLose;
  engine::Handle<engine::Text> txtTapToStart;

  void StartGame();
  void GameOver(bool win);
  void RestartGame();
  // The lose panel's home button: an interstitial when one is ready, then the home scene.
  void LoseHome();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ToggleGunButtons(bool toggle);
  void OnCloseLevelComplete();
  bool subscribed_ = false;
};

}  // namespace Dunetrail
