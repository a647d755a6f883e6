/*
 * Runs the enemy tower as a timer checked each frame: when it expires, a random draw decides
 * whether and how many units leave. Units that reach the tower call damage(), which only counts;
 * Update notices the empty health and runs the fall once. The fall sets the shared game-over flag,
 * which stops both towers and makes the units die, then asks for the win panel and records the
 * victory.
 */
#include "src/modes/shooting/sharkdefense/enemySpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/sharkdefense/DefenseContext.h"
#include "src/modes/shooting/sharkdefense/GameManager_def.h"
#include "src/modes/shooting/sharkdefense/LevelScaling.h"
#include "src/modes/shooting/sharkdefense/UiManagerDefence.h"
#include "src/modes/shooting/sharkdefense/soundManagerDefense.h"

namespace wall_keep {

namespace {
bool GameOver() {
  return !GameManager_def::IsInstanceNull() && GameManager_def::Instance().isGameOver;
}
double Now() {
  return engine::Process::Current().clock().time();
}
}  // namespace

void enemySpawner::Start() {
  levelNo = GameManager_def::StoredLevel();
  // The health set on the tower is the base: 10 becomes 22 at level 4 and 37 at level 9, then
  // stays at 40 from level 10 on. The tick shrinks alongside, from 0.75 s at level 0 to 0.25 s
  // from level 10.
  health = LevelScaling::EnemyTowerHealth(levelNo, health);
  spawnDelay = LevelScaling::EnemyReleaseTick(levelNo);
  // Holds back the first release by one full tick.
  Timer = Now() + spawnDelay;
}

void enemySpawner::Update() {
  if (GameOver() || fallen_) return;
  // Each expired tick releases one or two units; a draw of none waits for the next frame.
  const int k = engine::Process::Current().random().Range(0, 3);
  if (Now() >= Timer && k >= 1) {
    for (int i = 0; i < k; ++i) {
      initPlayerMinions();
      Timer = Now() + spawnDelay;
    }
  }
  if (health <= 0) Fall();
}

void enemySpawner::initPlayerMinions() {
  if (!minion) return;
  engine::GameObject& unit = minion();
  const engine::Vector3 at = transform().position();
  unit.transform().setPosition(at);
  // A whole number from -4 to 5.
  const float x = static_cast<float>(-4 + engine::Process::Current().random().Range(0, 10));
  // Only x is tweened, so the unit keeps walking ahead under its own FixedUpdate while it fans
  // out.
  engine::DOMoveX(unit.transform(), x, 2.0f).SetTarget(unit.transform());
}

void enemySpawner::damage() {
  --health;
  if (soundManagerDefense* sounds = DefenseSounds()) sounds->PlayRandomSFX(sounds->towerHitSfx);
  if (auto* hit = damageParticle.get()) {
    // Off and on again, so a hit during a running effect starts it afresh.
    hit->SetActive(false);
    hit->SetActive(true);
  }
}

void enemySpawner::Fall() {
  fallen_ = true;
  // Raised before anything else in the fall, so if both towers are out of health in one frame, the
  // one updated first decides the battle and the other returns early.
  if (!GameManager_def::IsInstanceNull()) GameManager_def::Instance().isGameOver = true;
  if (soundManagerDefense* sounds = DefenseSounds()) sounds->PlaySFX(sounds->towerDestroySfx);
  if (auto* fx = destroyParticle.get()) fx->SetActive(true);
  if (auto* visual = spawnObjectVisual.get()) visual->SetActive(false);
  if (!UiManagerDefence::IsInstanceNull()) UiManagerDefence::Instance().loadWinPanelDelayed();
  engine::DOTween::DelayedCall(
      1.0f,
      [self = gameObject().handle<engine::GameObject>()] {
        if (auto* tower = self.get()) engine::GameObject::Destroy(*tower);
      },
      false);
  SendEvent();
}

// The stored count starts at 1 and grows with every win. Wins 1 to 5 send an event ending in their
// number; from the sixth on only the count is kept.
void enemySpawner::SendEvent() {
  const int c = engine::PlayerPrefs::GetInt(kCompleteCountKey, 1);
  engine::PlayerPrefs::SetInt(kCompleteCountKey, c + 1);
  if (c > kCompleteEvents) return;
  const std::string event = kCompleteEvent + std::to_string(c);
  auto& services = DefenseContext::Current().services();
  services.SendProgressionOnce(event);
  services.LogAnalyticsEvent(event);
}

}  // namespace wall_keep
