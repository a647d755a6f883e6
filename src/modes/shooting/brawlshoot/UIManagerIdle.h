#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Stillfire {

// The BrawlShoot screens: the waiting screen until the first press, the 35-second match timer
// (run at every physics step, popping once a second in the last six), the kill counter, the
// tutorials, the key-chest board and the end panels.
class UIManagerIdle : public engine::Behaviour {
 public:
  static constexpr float kMatchSeconds = 35;
  static constexpr int kScorePerKill = 10;
  static constexpr float kRedFrom = 11, kPopFrom = 6;
  static constexpr int kPopFontGrowth = 25;
  static constexpr const char* kTut2ShowCountKey = "tutshowcountkey";
  // The time scale while the second tutorial holds the match.
  static constexpr float kTutorialTimeScale = 0.001f;

  static UIManagerIdle* instance();

  float timeRemaining = kMatchSeconds;
  int Score = 0, killCount = 0;
  bool endTimerActive = false;
  float defFontSize = 72;
  int tut2ShowCount = 0;
  engine::Handle<engine::GameObject> canvas;
  engine::Handle<engine::GameObject> mainMenu, homeButton, gameplay, timeUpText, FailedPanel,
      gameOverPanel, KillCountObj, minigameName, tutorial, tutorialpart2;
  engine::Handle<engine::Text> timerText, txtKillCount, txtKeyCount;
  engine::Handle<engine::Image> zombieCountImg;
  engine::Handle<engine::Button> btnCross, btnContinue;

  void StartGame();
  void EnemyKilled();
  void ShowEnd(bool win);
  void UpdateKeyCount();
  void OpenPgBoard();
  void home();
  void Retry();
  // The second tutorial's Continue: the tutorial goes and the match runs on at full speed.
  void Continue();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine TimerPopFX();
  engine::Routine TutorialRoutine();
  engine::Routine TutorialPart2Routine();
  engine::Routine BtnCrossDelayedEnable();
};

}  // namespace Stillfire
