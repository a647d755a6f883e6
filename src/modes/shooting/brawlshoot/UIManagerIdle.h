#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Stillfire {

// The BrawlShoot screens: the waiting screen until the first press, the 35-second match timer
// (run at every physics step), the kill counter and the end panels.
class UIManagerIdle : public engine::Behaviour {
 public:
  static constexpr float kMatchSeconds = 35;
  static constexpr int kScorePerKill = 10;

  static UIManagerIdle* instance();

  float timeRemaining = kMatchSeconds;
  int Score = 0, killCount = 0;
  bool endTimerActive = false;
  engine::Handle<engine::GameObject> mainMenu, homeButton, gameplay, timeUpText, FailedPanel,
      gameOverPanel;
  engine::Handle<engine::Text> timerText, txtKillCount;
  engine::Handle<engine::Image> zombieCountImg;

  void StartGame();
  void EnemyKilled();
  void ShowEnd(bool win);
  void home();
  void Retry();

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;
};

}  // namespace Stillfire
