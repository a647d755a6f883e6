/*
 * Takes the chase one way through its states: StartGame opens it, ClaimOutcome fixes the result at
 * a fatal hit, and GameOver closes it and tells the UI. Vehicles, sensors and the gun read
 * isGameStarted and isGameOver to decide whether to act. A win also raises a stored count that
 * picks the completion event to send. Coroutines handle what comes later: removing the vehicles
 * and ending the vibration cooldown.
 */
#include "src/modes/shooting/submarine/GameManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/submarine/BotManager.h"
#include "src/modes/shooting/submarine/Player.h"
#include "src/modes/shooting/submarine/Shooter.h"
#include "src/modes/shooting/submarine/SubmarineContext.h"
#include "src/modes/shooting/submarine/UIManager.h"

namespace Dunetrail {

GameManager* GameManager::Instance() {
  return core::SceneInstance<GameManager>::Get();
}

void GameManager::Awake() {
  // Undoes a pause left from before the scene loaded, since Update sets the scale of the process's
  // clock to 0.
  engine::Process::Current().clock().setTimeScale(1);
  if (!Instance()) core::SceneInstance<GameManager>::Set(*this);
  // One finger drives the gun and the turret: only the first touch counts (the gun and the turret
  // read the primary pointer).
}

void GameManager::Start() {
  if (UIManager* ui = UIManager::Instance()) uIManager_ = ui->handle<UIManager>();
}

void GameManager::OnDestroy() {
  core::SceneInstance<GameManager>::Clear(*this);
}

void GameManager::StartGame() {
  // The first touch and the helper submarine both start the chase; the enemy starts once.
  if (isGameStarted || isGameOver) return;
  // Raised before InitBots, so a repeated call stops at the check above.
  isGameStarted = true;
  if (BotManager* bots = BotManager::Instance()) bots->InitBots();
}

bool GameManager::ClaimOutcome(ResultType result) {
  if (claimed_ || isGameOver) return false;
  claimed_ = true;
  claimedResult_ = result;
  return true;
}

void GameManager::GameOver(ResultType result) {
  if (isGameOver) return;
  // A claim with the same result passes, as it is the end of the vehicle that made it. If the
  // player's vehicle has claimed FAILED and the helper reports SUCCEED during the death animation,
  // the win is dropped here.
  if (claimed_ && claimedResult_ != result) {
    spdlog::info("[submarine] the chase was already decided; a later end is ignored");
    return;
  }
  claimed_ = true;
  claimedResult_ = result;
  // GameOverView reads resultType and isGameOver when it is enabled, so both are stored before the
  // UI is called.
  resultType = result;
  isGameStarted = false;
  isGameOver = true;
  UIManager* ui = uIManager_.get();
  if (!ui) ui = UIManager::Instance();
  if (result == ResultType::FAILED) {
    Vibrate(150);
    if (ui) ui->GameOver(false);
  } else {
    Vibrate(100);
    if (ui) ui->GameOver(true);
    CheckAndSendSubmarineCompleteEvent();
  }
  StartCoroutine(RemoveVehiclesLater());
}

engine::Routine GameManager::RemoveVehiclesLater() {
  co_await engine::WaitForSeconds(kVehicleRemoveDelay);
  // The handles are read after the wait, so a vehicle already gone by then is skipped.
  for (Player* vehicle : {player.get(), bot.get()})
    if (vehicle) engine::GameObject::Destroy(vehicle->gameObject());
}

int GameManager::GetSubmarineLevelCompleteCount() const {
  return engine::PlayerPrefs::GetInt(kCompleteCountKey, 0);
}

void GameManager::SetSubmarineLevelCompleteCount(int updatedCount) {
  engine::PlayerPrefs::SetInt(kCompleteCountKey, updatedCount);
}

void GameManager::CheckAndSendSubmarineCompleteEvent() {
  // With 4 wins stored, n is 5 and "Submarine_Complete5" is sent; the next win makes n 6, which is
  // counted but sends nothing.
  const int n = GetSubmarineLevelCompleteCount() + 1;
  if (n <= kCompleteEvents) {
    const std::string key = kCompleteEvent + std::to_string(n);
    if (SubmarineContext::Current().services().SendProgressionOnce(key))
      spdlog::info("EVENT: {}", key);
  }
  SetSubmarineLevelCompleteCount(n);
}

void GameManager::Vibrate(int millis) {
  // A request during the cooldown is dropped, not queued.
  if (isVibrationCooldown_) return;
  StartCoroutine(VibrateRoutine(millis));
}

engine::Routine GameManager::VibrateRoutine(int millis) {
  isVibrationCooldown_ = true;
  engine::Process::Current().platform().Vibrate(millis);
  co_await engine::WaitForSeconds(kVibrationCooldown);
  isVibrationCooldown_ = false;
}

void GameManager::RestartGame() {
  auto& scenes = engine::Process::Current().scenes();
  scenes.LoadScene(scenes.activeScene().buildIndex());
}

engine::Routine GameManager::Fire() {
  // FireWeapon switches the effect and the sound without casting a ray, so this burst does no
  // damage.
  for (int i = 0; i < 40; ++i) {
    if (Shooter* gun = shooter.get()) gun->FireWeapon(gun->weaponIndex, true);
    co_await engine::WaitForSeconds(0.01f);
  }
  if (Shooter* gun = shooter.get()) gun->FireWeapon(gun->weaponIndex, false);
}

void GameManager::Update() {
  auto& input = engine::Process::Current().Get<engine::Input>();
  if (!input.GetKeyDown(engine::KeyCode::Space)) return;
  isPaused_ = !isPaused_;
  engine::Process::Current().clock().setTimeScale(isPaused_ ? 0.0f : 1.0f);
}

}  // namespace Dunetrail
