/*
 * Keeps the shark's hunger and ends the round when it is gone. The round's start and end, heard
 * through the manager's lists, switch the drain on and off; Update drains, detects the empty bar
 * and drives the warning. Heal and Damage change only the value and the picture, so a deadly bite
 * takes effect in the next Update.
 */
#include "src/modes/arena/breach/survival/QF_HealthBar.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/breach/survival/GameManager.h"
#include "src/modes/arena/breach/survival/PlayerController.h"
#include "src/modes/arena/breach/survival/SoundManager.h"

namespace Maulfin2 {

QF_HealthBar* QF_HealthBar::Instance() {
  return core::SceneInstance<QF_HealthBar>::Get();
}

void QF_HealthBar::Awake() {
  // A second bar in the scene removes itself, so Instance keeps giving the first.
  if (!core::SceneInstance<QF_HealthBar>::SetFirst(*this))
    engine::GameObject::Destroy(gameObject());
}

void QF_HealthBar::OnDestroy() {
  core::SceneInstance<QF_HealthBar>::Clear(*this);
}

void QF_HealthBar::Start() {
  if (auto* manager = GameManager::Instance()) {
    const auto self = handle<QF_HealthBar>();
    manager->gameStart.push_back([self] {
      if (auto* bar = self.get()) bar->activateHealth = true;
    });
    manager->gameEnd.push_back([self](ResultType) {
      if (auto* bar = self.get()) {
        // Both flags are set, so a round that ended for another reason cannot kill the shark by
        // hunger afterwards.
        bar->isDead = true;
        bar->activateHealth = false;
      }
    });
  }
  ShowFill();
}

void QF_HealthBar::Update() {
  if (!activateHealth) return;
  current -= healthLoseRate * engine::Process::Current().clock().deltaTime();
  ShowFill();
  if (!isDead && current <= 0) {
    isDead = true;
    spdlog::info("DEAD");
    Died();
  }
  if (auto* warning = starveImage.get()) {
    // With the range 0 to 100 this is true below 30. The sound is tied to the warning still being
    // hidden, so it plays once per drop below the mark and again after a recovery.
    const bool starving = GetCurrentFill() < kStarveFill;
    if (starving && !warning->activeSelf())
      SoundManager::PlayShared(&SoundManager::criticalHealthSFX);
    warning->SetActive(starving);
  }
}

void QF_HealthBar::Died() {
  // The round ends first, then the shark dies.
  if (auto* manager = GameManager::Instance()) manager->EndGame(ResultType::KilledInAction);
  if (auto* manager = GameManager::Instance())
    if (auto* shark = manager->player.get()) shark->Die();
}

void QF_HealthBar::Heal(float amount) {
  // An empty bar stays empty: food eaten between the last damage and the next Update does not save
  // the shark.
  if (current <= 0) return;
  current = std::min(current + amount, static_cast<float>(maximum));
  ShowFill();
}

void QF_HealthBar::Damage(float amount) {
  if (current <= 0) return;
  current = std::max(current - amount, static_cast<float>(minimum));
  ShowFill();
}

float QF_HealthBar::GetCurrentFill() const {
  const float range = static_cast<float>(maximum - minimum);
  // An empty or reversed range shows as 0 instead of dividing by zero. The clamp covers a drain
  // that went just below the minimum.
  return range > 0 ? std::clamp((current - minimum) / range, 0.0f, 1.0f) : 0.0f;
}

void QF_HealthBar::ShowFill() {
  if (auto* image = mask.get()) image->setFillAmount(GetCurrentFill());
}

}  // namespace Maulfin2
