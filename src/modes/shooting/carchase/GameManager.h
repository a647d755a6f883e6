#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Slider;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Roadrush {

class Car;

// The chase manager: starts the chase, steers the player's car by the screen halves, scores a
// point a second, runs the 30-second timer, wraps the car around the play area, follows it with
// the camera and pays the score into "Money" once when the player's car is destroyed.
class GameManager : public engine::Behaviour {
 public:
  static constexpr const char* kMoneyKey = "Money";
  static constexpr const char* kHighScoreSuffix = "HighScore";
  static constexpr float kGameOverDelay = 1.2f;

  static GameManager* Instance();

  // Makes the player's car (the manager tags it "Player").
  std::function<engine::GameObject&()> playerTemplate;
  engine::Handle<Car> playerObject;
  engine::Handle<engine::Transform> cameraHolder, groundObject, miniMap;
  // The camera holder's turning speed toward the car's heading (0: it keeps its heading).
  float cameraRotate = 0;
  // The on-screen steering wheel: while it is set, it alone steers (its child "Wheel" turns).
  engine::Handle<engine::Slider> steeringWheel;
  std::shared_ptr<engine::AudioClip> soundGameOver;
  std::string soundSourceTag = "GameController";
  engine::Handle<engine::AudioSource> soundSource;
  engine::Handle<engine::GameObject> gameCanvas, pauseCanvas, gameOverCanvas;
  engine::Handle<engine::Text> scoreText, timerText, finalScoreText, healthText, highScoreText;
  engine::Handle<engine::Image> healthFill;
  std::uint32_t groundLayer = 0;
  // The size of the road's repeating pattern.
  float groundTile = 6;
  float playerDirection = 0;
  float startDelay = 1;
  bool gameStarted = false, isGameOver = false, isPaused = false;
  int score = 0, scorePerSecond = 1, highScore = 0, timer = 30;
  float gameAreaWidth = 10, gameAreaDepth = 10;
  bool wrapAroundGameArea = false;
  std::string mainMenuLevelName = "StartMenu";

  bool moneyPaid() const { return moneyPaid_; }

  void StartGame();
  void ChangeScore(int changeValue);
  // The player's car's health on the health bar.
  void ShowHealth(float health, float healthMax);
  // Reached once from the player's car at its destruction: the score goes into "Money" after
  // `delay` seconds of game time.
  void GameOver(float delay);
  void Pause(bool showMenu);
  void Unpause();
  void Restart();
  void MainMenu();
  // Moves a position that left the play area back in by the area's width or depth.
  engine::Vector3 Wrap(engine::Vector3 at) const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine ScorePerSecond();
  engine::Routine TimerRoutine();
  engine::Routine GameOverRoutine(float delay);
  void Steer();
  // The best score of this road: shown, and raised when a chase ends above it.
  void ShowHighScore();
  void KeepHighScore();

  bool gameOverRequested_ = false;
  bool moneyPaid_ = false;
};

}  // namespace Roadrush
