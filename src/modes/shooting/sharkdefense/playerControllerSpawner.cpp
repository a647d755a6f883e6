/*
 * Lets the player steer the tower by dragging and releases units while the pointer is held down.
 * Each frame reads the pointer first, then moves the tower, then releases a unit if the timer
 * allows, so a unit starts from the tower's newest place. Health is tested last, and an empty one
 * ends the battle as a loss through the shared game-over flag. After that flag is set, by either
 * tower, Update does nothing more.
 */
#include "src/modes/shooting/sharkdefense/playerControllerSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "src/modes/shooting/sharkdefense/GameManager_def.h"
#include "src/modes/shooting/sharkdefense/UiManagerDefence.h"
#include "src/modes/shooting/sharkdefense/soundManagerDefense.h"
#include "src/shell/format/Helper.h"

namespace wall_keep {

namespace {
bool GameOver() {
  return !GameManager_def::IsInstanceNull() && GameManager_def::Instance().isGameOver;
}
}  // namespace

void playerControllerSpawner::Start() {
  // The place set in the scene is the middle that all later sideways offsets are measured from.
  baseX_ = transform().localPosition().x;
}

void playerControllerSpawner::Update() {
  if (GameOver() || fallen_) return;
  UpdateMouseInput();
  const auto& clock = engine::Process::Current().clock();
  UpdateMovement(clock.deltaTime());
  if (spawnActive && clock.time() >= Timer) Release();
  if (health <= 0) Fall();
}

void playerControllerSpawner::UpdateMouseInput() {
  auto& input = engine::Process::Current().Get<engine::Input>();
  const float x = input.mousePosition2D().x;
  // A press on a button (the home button) is the button's, not the tower's.
  if (input.GetMouseButtonDown(0) && !Helper::IsPointerOverUIObject()) {
    // Only the first press of the battle hides the hint and the home button; later presses just
    // resume steering and releasing.
    if (!started) {
      started = true;
      if (!UiManagerDefence::IsInstanceNull()) UiManagerDefence::Instance().OnGameStartCallBack();
    }
    // The press only records its place. Movement is measured from the next frame on, so touching
    // far from the last point doesn't make the tower jump.
    lastMousePoint_ = x;
    spawnActive = true;
  } else if (input.GetMouseButtonUp(0)) {
    // An empty point means that no drag is going on, so a pointer moving without a press steers
    // nothing.
    lastMousePoint_.reset();
    deltaMousePositionX_ = 0;
    spawnActive = false;
  } else if (lastMousePoint_) {
    // The difference is per frame, not from the start of the press: holding still gives 0 and the
    // target stays where it is.
    deltaMousePositionX_ = x - *lastMousePoint_;
    lastMousePoint_ = x;
  }
}

void playerControllerSpawner::UpdateMovement(float dt) {
  // Despite its name the value is used as a sideways offset from baseX_. It builds up over frames,
  // and clamping the sum rather than the step lets a drag back from the limit act at once.
  targetRotation = std::clamp(targetRotation + rotationSpeed * dt * deltaMousePositionX_,
                              minRotationAngle, maxRotationAngle);
  // The tower slides towards its place beside the middle of its lane.
  engine::Vector3 local = transform().localPosition();
  // The part of the remaining gap closed in each frame: a smoothing of 5 gives 0.5, so a gap of 2
  // shrinks to 1, then 0.5. At 10 or more the tower is at its target at once, and at 0 it doesn't
  // move. The glide goes on after the pointer is lifted.
  const float share = std::clamp(pathRotationSmoothing / 10.0f, 0.0f, 1.0f);
  local.x += (baseX_ + targetRotation - local.x) * share;
  transform().setLocalPosition(local);
}

void playerControllerSpawner::Release() {
  ++barSteps_;
  ++releases_;
  soundManagerDefense* sounds = DefenseSounds();
  if (sounds) sounds->PlayRandomSFX(sounds->deploySfx);
  // The release that fills the bar sends the big unit in place of a small one, and the count
  // starts again at 0, so the bar is drawn empty right after it.
  if (barSteps_ >= kReleasesPerBigUnit) {
    barSteps_ = 0;
    if (sounds) sounds->PlayRandomSFX(sounds->deploySfx);
    initPlayerBigMinions();
  } else {
    initPlayerMinions();
  }
  if (auto* bar = fillImg.get())
    bar->setFillAmount(static_cast<float>(barSteps_) / kReleasesPerBigUnit);
  // Counted from this release, so a late frame isn't made up for with extra units. The time stays
  // in force when the pointer is lifted, so quick tapping releases no faster than holding.
  Timer = engine::Process::Current().clock().time() + spawnDelay;
}

void playerControllerSpawner::initPlayerMinions() {
  if (!minion) return;
  engine::GameObject& unit = minion();
  unit.transform().setPosition(transform().position());
}

void playerControllerSpawner::initPlayerBigMinions() {
  if (!Bigminion) return;
  engine::GameObject& unit = Bigminion();
  unit.transform().setPosition(transform().position());
  // The big unit slides half a unit to lower x as it walks off, while small ones go straight ahead
  // from the tower.
  engine::DOMoveX(unit.transform(), transform().position().x - 0.5f, 0.5f)
      .SetTarget(unit.transform());
}

// Only lowers the count and shows the hit; the fall waits for Update, so several hits in one frame
// still lead to a single fall.
void playerControllerSpawner::damage() {
  --health;
  if (soundManagerDefense* sounds = DefenseSounds()) sounds->PlayRandomSFX(sounds->towerHitSfx);
  if (auto* hit = damageParticle.get()) {
    hit->SetActive(false);
    hit->SetActive(true);
  }
}

void playerControllerSpawner::Fall() {
  // Set together with the game-over flag below, and enough by itself to stop Update when there is
  // no manager to hold that flag.
  fallen_ = true;
  if (soundManagerDefense* sounds = DefenseSounds()) sounds->PlaySFX(sounds->towerDestroySfx);
  if (auto* fx = destroyParticle.get()) fx->SetActive(true);
  if (auto* visual = spawnObjectVisual.get()) visual->SetActive(false);
  if (!GameManager_def::IsInstanceNull()) GameManager_def::Instance().isGameOver = true;
  if (!UiManagerDefence::IsInstanceNull()) UiManagerDefence::Instance().loadLoosePanelDelayed();
  engine::DOTween::DelayedCall(
      1.0f,
      [self = gameObject().handle<engine::GameObject>()] {
        // The tower object outlives its hidden model by a second, and the handle covers the case
        // that the scene has removed it before then.
        if (auto* tower = self.get()) engine::GameObject::Destroy(*tower);
      },
      false);
}

}  // namespace wall_keep
