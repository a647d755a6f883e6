/*
 * Runs one chase from the start button to the end screen. StartGame makes the car, releases the
 * spawner and begins the score and timer coroutines; after that Update reads the steering and
 * LateUpdate moves the camera, mini-map and road to the car. A chase ends either in TimerRoutine,
 * which pays nothing, or through GameOver, which adds the score to the saved money; both keep a
 * new best score. Pausing works through the clock's time scale, so the ways out of a pause have to
 * set it back to 1.
 */
#include "src/modes/shooting/carchase/GameManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/carchase/Car.h"
#include "src/modes/shooting/carchase/SpawnManager.h"

namespace Roadrush {

namespace {

engine::Clock& Clock() {
  return engine::Process::Current().clock();
}

// An empty handle is passed over, so a scene may leave out any of the screens.
void Show(const engine::Handle<engine::GameObject>& obj, bool on) {
  if (auto* o = obj.get()) o->SetActive(on);
}

}  // namespace

GameManager* GameManager::Instance() {
  return core::SceneInstance<GameManager>::Get();
}

void GameManager::Awake() {
  // The first manager keeps the place. A later one leaves before it touches the time scale, so it
  // cannot end a pause of the running chase.
  if (!core::SceneInstance<GameManager>::SetFirst(*this)) {
    spdlog::warn("[roadrush] a second chase manager removes itself");
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Clock().setTimeScale(1);
}

void GameManager::OnDestroy() {
  core::SceneInstance<GameManager>::Clear(*this);
}

void GameManager::Start() {
  // Adding 0 leaves the score alone but writes it to the label.
  ChangeScore(0);
  Show(gameOverCanvas, false);
  Show(pauseCanvas, false);
  Show(gameCanvas, false);
  const std::string scene = engine::Process::Current().scenes().activeScene().name();
  highScore = engine::PlayerPrefs::GetInt(scene + kHighScoreSuffix, 0);
  ShowHighScore();
  if (!soundSourceTag.empty())
    if (engine::GameObject* holder = engine::GameObject::FindWithTag(soundSourceTag))
      if (auto* source = holder->GetComponent<engine::AudioSource>())
        soundSource = source->handle<engine::AudioSource>();
  if (auto* wheel = steeringWheel.get()) wheel->gameObject().SetActive(false);
}

void GameManager::ShowHighScore() {
  if (auto* t = highScoreText.get()) t->setText("Best " + std::to_string(highScore));
}

void GameManager::KeepHighScore() {
  // A score equal to the best is not a new best, so nothing is saved then.
  if (score <= highScore) return;
  highScore = score;
  const std::string scene = engine::Process::Current().scenes().activeScene().name();
  engine::PlayerPrefs::SetInt(scene + kHighScoreSuffix, highScore);
  engine::PlayerPrefs::Save();
  ShowHighScore();
}

void GameManager::StartGame() {
  // A second press of the start button must not make another car or a second pair of coroutines.
  if (gameStarted || !playerTemplate) return;
  engine::GameObject& car = playerTemplate();
  car.setTag("Player");
  // A template without a Car component leaves the handle empty; the chase still starts, and
  // steering and camera then find no car to work on.
  playerObject =
      car.GetComponent<Car>() ? car.GetComponent<Car>()->handle<Car>() : engine::Handle<Car>{};
  if (auto* spawner = gameObject().GetComponent<SpawnManager>()) {
    spawner->isSpawning = true;
    spawner->spawnAroundObject = car.transform().handle<engine::Transform>();
  }
  Show(gameCanvas, true);
  // The wheel comes with the road's controls.
  if (auto* wheel = steeringWheel.get()) wheel->gameObject().SetActive(true);
  gameStarted = true;
  if (scorePerSecond > 0) StartCoroutine(ScorePerSecond());
  StartCoroutine(TimerRoutine());
}

engine::Routine GameManager::ScorePerSecond() {
  co_await engine::WaitForSeconds(startDelay);
  for (;;) {
    ChangeScore(scorePerSecond);
    co_await engine::WaitForSeconds(1);
  }
}

engine::Routine GameManager::TimerRoutine() {
  // From 30 the label shows 29 after one second and 0 after thirty. The tick after that brings -1,
  // which ends the chase without being shown.
  for (;;) {
    co_await engine::WaitForSeconds(1);
    --timer;
    if (timer < 0) {
      // Time is up: the car leaves the road and nothing is paid.
      if (Car* car = playerObject.get()) car->gameObject().SetActive(false);
      if (auto* t = timerText.get()) t->gameObject().SetActive(false);
      isGameOver = true;
      if (auto* t = finalScoreText.get()) t->setText("Time up");
      KeepHighScore();
      Show(gameCanvas, false);
      Show(gameOverCanvas, true);
      co_return;
    }
    if (auto* t = timerText.get()) t->setText(std::to_string(timer));
  }
}

void GameManager::ChangeScore(int changeValue) {
  score += changeValue;
  if (auto* t = scoreText.get()) t->setText(std::to_string(score));
}

void GameManager::ShowHealth(float health, float healthMax) {
  // Health 7 of 10 fills 0.7 of the bar, and a maximum of 0 gives an empty bar instead of a
  // division by zero. The number drops its fraction and stops at 0, so 2.5 reads "2" and -1 reads
  // "0".
  if (auto* fill = healthFill.get())
    fill->setFillAmount(healthMax > 0 ? engine::Mathf::Clamp(health / healthMax, 0.0f, 1.0f) : 0);
  if (auto* t = healthText.get()) t->setText(std::to_string(std::max(0, static_cast<int>(health))));
}

void GameManager::GameOver(float delay) {
  // Several contacts in one step can each bring the player's car to 0: the score is paid once.
  if (gameOverRequested_) return;
  gameOverRequested_ = true;
  StartCoroutine(GameOverRoutine(delay));
}

engine::Routine GameManager::GameOverRoutine(float delay) {
  // Set before the wait, so others can see at once that the chase is over while the explosion
  // still plays.
  isGameOver = true;
  co_await engine::WaitForSeconds(delay);
  Show(pauseCanvas, false);
  Show(gameCanvas, false);
  if (!moneyPaid_) {
    moneyPaid_ = true;
    // The score is added to what is already saved: 40 in store and a score of 12 make 52, and the
    // end screen shows "+12".
    engine::PlayerPrefs::SetInt(kMoneyKey, engine::PlayerPrefs::GetInt(kMoneyKey, 0) + score);
    engine::PlayerPrefs::Save();
  }
  if (auto* t = finalScoreText.get()) t->setText("+" + std::to_string(score));
  KeepHighScore();
  if (auto* source = soundSource.get(); source && soundGameOver && gameOverCanvas.get()) {
    source->pitch = 1;
    source->PlayOneShot(soundGameOver);
  }
  Show(gameOverCanvas, true);
}

void GameManager::Pause(bool showMenu) {
  // The clock stops in either case. Without the menu, isPaused stays false and the screens stay as
  // they are.
  Clock().setTimeScale(0);
  if (!showMenu) return;
  isPaused = true;
  Show(pauseCanvas, true);
  Show(gameCanvas, false);
}

void GameManager::Unpause() {
  isPaused = false;
  Clock().setTimeScale(1);
  Show(pauseCanvas, false);
  Show(gameCanvas, true);
}

void GameManager::Restart() {
  Clock().setTimeScale(1);
  auto& scenes = engine::Process::Current().scenes();
  scenes.LoadScene(scenes.activeScene().name());
}

void GameManager::MainMenu() {
  // The menu scene has no GameManager whose Awake would reset the time scale, so a chase left from
  // the pause menu has to restore it here.
  Clock().setTimeScale(1);
  engine::Process::Current().scenes().LoadScene(mainMenuLevelName);
}

// With a width of 10, x = 5.3 becomes -4.7, while exactly 5 stays. At most one width or depth is
// added or taken off per call, and the height is untouched.
engine::Vector3 GameManager::Wrap(engine::Vector3 at) const {
  if (at.x > gameAreaWidth * 0.5f)
    at.x -= gameAreaWidth;
  else if (at.x < -gameAreaWidth * 0.5f)
    at.x += gameAreaWidth;
  if (at.z > gameAreaDepth * 0.5f)
    at.z -= gameAreaDepth;
  else if (at.z < -gameAreaDepth * 0.5f)
    at.z += gameAreaDepth;
  return at;
}

void GameManager::Update() {
  if (!gameStarted) return;
  // Until the start delay has run out, neither steering nor the Escape key is read.
  if (startDelay > 0) {
    startDelay -= Clock().deltaTime();
    return;
  }
  Steer();
  if (engine::Process::Current().Get<engine::Input>().GetKeyDown(engine::KeyCode::Escape)) {
    if (isPaused)
      Unpause();
    else
      Pause(true);
  }
}

void GameManager::Steer() {
  auto& input = engine::Process::Current().Get<engine::Input>();
  Car* car = playerObject.get();
  // Without an active car the axis is still recorded in playerDirection, but nothing is turned.
  if (!car || !car->gameObject().activeSelf()) {
    playerDirection = input.GetAxis("Horizontal");
    return;
  }
  if (engine::Slider* wheel = steeringWheel.get()) {
    // Letting go centres both the direction and the handle, so the car straightens out. The value
    // is set without notifying, as this is not a user's move.
    if (input.GetMouseButton(0)) {
      playerDirection = wheel->value();
    } else {
      playerDirection = 0;
      wheel->SetValueWithoutNotify(0);
    }
    if (engine::Transform* drawn = wheel->transform().Find("Wheel"))
      drawn->setLocalEulerAngles({0, 0, playerDirection * -100});
  } else if (input.GetMouseButton(0)) {
    // Without a wheel, a press right of the middle steers right, and one on the middle or left of
    // it steers left.
    const float half = engine::Process::Current().Get<engine::Screen>().width() * 0.5f;
    playerDirection = input.mousePosition2D().x > half ? 1.0f : -1.0f;
  } else {
    playerDirection = 0;
  }
  // Called with 0 as well, so the car also learns that steering has stopped.
  car->Rotate(playerDirection);
  if (wrapAroundGameArea) car->transform().setPosition(Wrap(car->transform().position()));
}

void GameManager::LateUpdate() {
  Car* car = playerObject.get();
  if (!car || !car->gameObject().activeSelf()) return;
  const engine::Vector3 at = car->transform().position();
  if (auto* holder = cameraHolder.get()) {
    holder->setPosition(at);
    if (cameraRotate > 0) {
      // DeltaAngle takes the short way round: from 350 to 10 is +20, not -340. With a frame share
      // of 0.1 the yaw becomes 352. Clamping the share to 1 keeps a long frame from turning past
      // the car's heading.
      const float from = holder->eulerAngles().y;
      const float yaw = from + engine::Mathf::DeltaAngle(from, car->transform().eulerAngles().y) *
                                   engine::Mathf::Clamp01(Clock().deltaTime() * cameraRotate);
      holder->setEulerAngles({0, yaw, 0});
    }
  }
  if (auto* map = miniMap.get()) map->setPosition(at);
  // The road moves with the car in whole tiles, so its markings stay put under the car.
  if (auto* ground = groundObject.get())
    ground->setPosition({std::round(at.x / groundTile) * groundTile, ground->position().y,
                         std::round(at.z / groundTile) * groundTile});
}

}  // namespace Roadrush
