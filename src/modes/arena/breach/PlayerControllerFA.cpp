/*
 * Drives the player's shark from the first press to the round's result. Update advances the leap
 * and turns the pointer into movement, while OnTriggerEnter sorts contacts into food, hazards and
 * scenery. Eating raises the score and size, and fish also feed CheckForEvolve, which swaps the
 * form and after the last one schedules the win. The round ends through GameManagerFA::GameOver
 * from three places: the clock, the final form and the death. isDead is what keeps the two winning
 * paths from firing after a death. Delayed work runs in coroutines or callbacks that hold handles
 * and check them on waking.
 */
#include "src/modes/arena/breach/PlayerControllerFA.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/breach/Burst.h"
#include "src/modes/arena/breach/CameraFollowZ.h"
#include "src/modes/arena/breach/CameraShake.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/Player.h"
#include "src/modes/arena/breach/PlayerInfo.h"
#include "src/modes/arena/breach/Shark.h"
#include "src/modes/arena/breach/ShockFlicker.h"
#include "src/modes/arena/breach/SoundManagerFA.h"
#include "src/modes/arena/breach/TimeCounter.h"
#include "src/modes/arena/breach/WallTurn.h"
#include "src/modes/arena/breach/screens/FloatingJoystick.h"
#include "src/modes/arena/breach/screens/PlayerUI.h"

namespace Reefgulp {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kGrowthFov = 0.5f;
constexpr float kMaxScale = 2.0f;
const engine::Color kYellow = engine::Color::FromRGBA8(255, 220, 0, 255);

float Dt() {
  return engine::Process::Current().clock().deltaTime();
}

GameManagerFA* Manager() {
  return GameManagerFA::Instance();
}

void Show(const engine::Handle<GameObject>& obj, bool show) {
  if (auto* o = obj.get()) o->SetActive(show);
}

// Adds to the current angle, so the widening from growth and from evolution accumulates.
void WidenView(float degrees) {
  if (auto* cam = engine::Camera::main()) cam->fieldOfView += degrees;
}

}  // namespace

PlayerUI* PlayerControllerFA::ui() const {
  return playerUI.get();
}

Player* PlayerControllerFA::health() const {
  return gameObject().GetComponent<Player>();
}

void PlayerControllerFA::Start() {
  leap.controlActive = true;
  started = false;
  Show(evolvedComplatePopUp, false);
  if (auto* clock = timeCounter.get()) {
    const auto self = handle<PlayerControllerFA>();
    // The clock keeps these callbacks, so they hold a handle rather than this and do nothing once
    // the controller is gone.
    clock->onTimerEnd.push_back([self] {
      if (auto* p = self.get()) p->TimerEnded();
    });
    clock->onWarningTimeStart.push_back([self] {
      if (auto* p = self.get()) p->WarningStarted();
    });
    clock->onWarningTimeStop.push_back([self] {
      if (auto* p = self.get()) p->WarningStopped();
    });
  }
  if (!sharks.empty()) currentSahrk = sharks.front();
}

void PlayerControllerFA::TimerEnded() {
  // A shark that has died has lost, whatever the clock does in the second before the loss.
  if (isDead) return;
  SoundManagerFA::Play(&SoundManagerFA::VictorySFX);
  if (auto* m = Manager()) m->GameOver(ResultType::Win);
}

void PlayerControllerFA::WarningStarted() {
  SoundManagerFA::Play(&SoundManagerFA::timeWarning);
}

void PlayerControllerFA::WarningStopped() {
  if (auto* sound = SoundManagerFA::Instance()) sound->StopSFX();
}

void PlayerControllerFA::Update() {
  if (isDead) return;
  // The leap is stepped before the input checks, so it goes on while steering is locked. It drifts
  // along z with the last Zmovement the joystick gave.
  if (leap.Step(transform(), Zmovement, joySpeed, Dt()))
    Burst::Spawn(transform().position(), Burst::kSplash);  // back under the water
  if (!leap.controlActive || leap.jumping) return;
  GameManagerFA* manager = Manager();
  if (manager && manager->isGameOver) return;
  const auto& input = engine::Process::Current().Get<engine::Input>();
  mouseCurrentPos = input.mousePosition2D();
  const bool pressedNow = input.GetMouseButtonDown(0);
  if (pressedNow) {
    // The drag is measured from the point of the press, so on the press frame its length is 0 and
    // Steer takes the straight swim.
    mouseStartPos = mouseCurrentPos;
    if (!started) StartSequence();
  }
  if (input.GetMouseButton(0) && started) Steer(pressedNow);
}

void PlayerControllerFA::Leap() {
  // A leap that Begin refuses makes no sound and no splash.
  if (!leap.Begin(transform().position().y)) return;
  SoundManagerFA::Play(&SoundManagerFA::splash);
  Burst::Spawn(transform().position(), Burst::kSplash);
}

// Runs once, on the first press. Update checks started before calling it, and Start resets that
// flag.
void PlayerControllerFA::StartSequence() {
  started = true;
  canMove = true;
  SoundManagerFA::Play(&SoundManagerFA::PlayButton);
  Show(coinBar, true);
  Show(target, false);
  if (auto* title = titleText.get()) {
    title->gameObject().SetActive(true);
    // The handle is passed as a parameter so that it lives in the coroutine frame through the
    // wait; a capture would not outlast the temporary lambda.
    StartCoroutine([](engine::Handle<GameObject> t) -> engine::Routine {
      co_await engine::WaitForSeconds(2.0f);
      if (auto* o = t.get()) o->SetActive(false);
    }(title->gameObject().handle<GameObject>()));
  }
  if (auto* hint = tutorial.get()) {
    hint->SetActive(true);
    StartCoroutine([](engine::Handle<GameObject> t) -> engine::Routine {
      co_await engine::WaitForSeconds(1.5f);
      if (auto* o = t.get()) o->SetActive(false);
    }(tutorial));
  }
  if (auto* m = Manager()) m->StartGame();
  if (auto* clock = timeCounter.get()) clock->OnGameStart();
}

void PlayerControllerFA::Steer(bool /*pressedNow*/) {
  Clamp();
  currentDragDistance = (mouseCurrentPos - mouseStartPos).magnitude();
  auto& t = transform();
  if (currentDragDistance < maxDragDistance) {
    t.setPosition(t.position() + t.forward() * (speed * 5.0f * Dt()));
    Clamp();
    return;
  }
  FloatingJoystick* stick = fj.get();
  if (!stick) return;
  Zmovement = stick->Horizontal();
  Ymovement = stick->Vertical();
  t.setPosition(t.position() + Vector3(0, Ymovement, Zmovement) * (joySpeed * Dt()));
  // A centred stick keeps the last heading, since atan2(0, 0) would snap it to 0. A stick pushed
  // straight up (Y 1, Z 0) gives -90 degrees about x.
  if (Ymovement != 0 || Zmovement != 0)
    t.setEulerAngles({-std::atan2(Ymovement, Zmovement) * kRadToDeg, 0, 0});
  // The model stays upright when the shark swims left.
  if (t.childCount() > 1) {
    // The model is expected to be the second child, so reordering the children would flip
    // something else. At Zmovement 0 the last roll stays.
    engine::Transform* model = t.GetChild(1);
    if (Zmovement > 0) model->setLocalEulerAngles({0, 0, 0});
    if (Zmovement < 0) model->setLocalEulerAngles({0, 0, 180});
  }
}

void PlayerControllerFA::Clamp() {
  auto& t = transform();
  Vector3 p = t.position();
  p.y = std::clamp(p.y, kMinY, kMaxY);
  p.z = std::clamp(p.z, -kMaxZ, kMaxZ);
  t.setPosition(p);
}

void PlayerControllerFA::Shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
  if (auto* shake = cameraShake.get()) shake->ShakeOnce(magnitude, roughness, fadeIn, fadeOut);
}

void PlayerControllerFA::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag(kNoBubbleTag))
    if (auto* bubbles = bubbleEffect.get()) bubbles->SetActive(true);
}

void PlayerControllerFA::OnTriggerEnter(engine::Collider& other) {
  // The bubbles go out of the water with the shark, round or no round.
  if (other.gameObject().CompareTag(kNoBubbleTag))
    if (auto* bubbles = bubbleEffect.get()) bubbles->SetActive(false);
  GameManagerFA* manager = Manager();
  if (!manager || !manager->running() || isDead) return;
  GameObject& obj = other.gameObject();
  if (obj.CompareTag("Jump")) Leap();
  // jumped is not reset here, so this splash shows for the first water contact only.
  if (obj.CompareTag("Water") && !jumped) {
    jumped = true;
    Burst::Spawn(transform().position(), Burst::kSplash);
  }
  // isFlipping blocks a second turn until the callback of WallTurn clears it.
  if (obj.CompareTag("Wall") && !isFlipping) {
    isFlipping = true;
    WallTurn::Start(*this, [self = handle<PlayerControllerFA>()] {
      if (auto* p = self.get()) {
        p->moveDirection = {};
        p->isFlipping = false;
      }
    });
  }
  // At most one of these branches runs, and each gets rid of the object, so a thing is eaten once.
  // The three checks above stand alone because their objects stay in the scene.
  if (obj.CompareTag("Jelly")) {
    Burst::Spawn(obj.transform().position(), Burst::kBite);
    Electricuted();
    Attack();
    Shake(2, 3, 0, 0.5f);
    GameObject::Destroy(obj);
  } else if (obj.CompareTag("SmallFish")) {
    EatFish(obj);
  } else if (obj.CompareTag("Min")) {
    EatBird(obj);
  } else if (obj.CompareTag("Timer")) {
    TakeClock(obj);
  }
}

void PlayerControllerFA::EatFish(GameObject& fish) {
  Attack();
  Burst::Spawn(fish.transform().position(), Burst::kBite);
  Pop(fish.transform().position(), "+1", 0);
  count += 1;
  if (auto* text = coinText.get()) text->setText(std::to_string(static_cast<int>(count)));
  RefreshScale();
  GameObject::Destroy(fish);
  FoodCount += 1;
  // Works on a copy, so a listener may add to or clear onScoreUpdate while the loop runs.
  const auto listeners = onScoreUpdate;
  for (const auto& fn : listeners)
    if (fn) fn(FoodCount);
  // Must follow the FoodCount increment, because the evolution steps are found from the new total.
  CheckForEvolve();
  if (auto* info = gameObject().GetComponent<PlayerInfo>())
    info->fishCount = static_cast<int>(count);
}

// A bird adds 5 to the score and one growth step, but leaves FoodCount alone, so it brings no
// evolution closer.
void PlayerControllerFA::EatBird(GameObject& bird) {
  Attack();
  Pop(bird.transform().position(), "+5", 0);
  count += 5;
  if (auto* text = coinText.get()) text->setText(std::to_string(static_cast<int>(count)));
  RefreshScale();
  GameObject::Destroy(bird);
}

void PlayerControllerFA::TakeClock(GameObject& clock) {
  SoundManagerFA::Play(&SoundManagerFA::powerClock);
  Attack();
  Pop(clock.transform().position(), "Time +" + std::to_string(kClockBonus), 1);
  if (auto* counter = timeCounter.get()) counter->IncreaseTime(kClockBonus);
  GameObject::Destroy(clock);
}

void PlayerControllerFA::Pop(const Vector3& at, const std::string& text, int colour) {
  if (auto* canvas = ui())
    canvas->PopScoreText(at, text, colour ? kYellow : engine::Color::white());
}

// Each meal adds scaleMultiplier, so from 1.0 in steps of 0.2 the limit of 2.0 takes about five.
// From then on neither the model nor the view grows.
void PlayerControllerFA::RefreshScale() {
  if (scale >= kMaxScale) {
    scale = kMaxScale;
    return;
  }
  scale += scaleMultiplier;
  if (auto* v = visual.get()) v->setLocalScale({scale, scale, scale});
  WidenView(kGrowthFov);
}

void PlayerControllerFA::CheckForEvolve() {
  // At least 1, to keep the modulo and the division below from dividing by zero.
  const int n = std::max(1, numberOfFishToEvolve);
  if (FoodCount % n != 0) return;
  // With n = 30, fish 60 gives k = 2 and fish 61 has already returned. Fish 180 gives 6, past the
  // last form, and is ignored.
  const int k = FoodCount / n;
  if (k >= 1 && k <= kForms) Evolve(k);
}

// Switches to form k and gives its rewards. The old model is hidden before currentSahrk changes,
// since afterwards its handle would no longer be at hand.
void PlayerControllerFA::Evolve(int k) {
  if (auto* old = currentSahrk.get()) old->gameObject().SetActive(false);
  // If the list has no entry k, the current form stays and is simply switched on again below.
  if (static_cast<size_t>(k) < sharks.size()) currentSahrk = sharks[static_cast<size_t>(k)];
  form_ = k;
  if (scale < 1) {
    scale = 1;
    if (auto* v = visual.get()) v->setLocalScale({1, 1, 1});
    WidenView(k <= 2 ? 0.5f : 5.0f);
  }
  if (auto* now = currentSahrk.get()) {
    now->gameObject().SetActive(true);
    if (auto* anim = now->animator.get()) anim->SetTrigger("Attack");
  }
  SoundManagerFA::Play(&SoundManagerFA::evolveSFX);
  Burst::Spawn(transform().position(), Burst::kEvolve);
  // During a shock this raises the slowed value too, from 0.2 to 0.7, while the saved speed goes
  // from 0.7 to 1.2 and is what comes back.
  speed += 0.5f;
  if (shocks_ > 0) speedBeforeShock_ += 0.5f;  // the shock gives back the evolved speed
  level += 1;
  if (auto* canvas = ui()) canvas->UpdateLevelTxt(level);
  if (auto* hp = health()) {
    // The maximum goes up first, so that the extra point has room even at full health.
    hp->UpdateHealth();
    hp->IncreaseHealth(1);
  }
  if (auto* popUp = evolvedComplatePopUp.get()) {
    popUp->SetActive(true);
    StartCoroutine([](engine::Handle<GameObject> p) -> engine::Routine {
      co_await engine::WaitForSeconds(1.0f);
      if (auto* o = p.get()) o->SetActive(false);
    }(evolvedComplatePopUp));
  }
  spdlog::info("[breach] the shark evolves to form {} after {} fish", k, FoodCount);
  if (k == kForms) StartCoroutine(WinAfterFinalForm());
}

engine::Routine PlayerControllerFA::WinAfterFinalForm() {
  co_await engine::WaitForSeconds(kFinalWinDelay);
  // The shark can still be killed during the wait, and then the loss stands.
  if (isDead) co_return;
  // From here on Attack uses the "EvolveAttack" trigger.
  hasEvolved = true;
  // Silent if the round has already ended in the meantime, for example by the clock, which plays
  // its own victory sound.
  if (!Manager() || Manager()->running()) SoundManagerFA::Play(&SoundManagerFA::VictorySFX);
  if (auto* text = completeText.get()) text->gameObject().SetActive(true);
  if (auto* m = Manager()) m->GameOver(ResultType::Win);
}

void PlayerControllerFA::Attack() {
  if (auto* form = currentSahrk.get())
    if (auto* anim = form->animator.get()) anim->SetTrigger(hasEvolved ? "EvolveAttack" : "Attack");
  SoundManagerFA::PlayRandomAttack();
}

void PlayerControllerFA::Electricuted() {
  // Only the first of overlapping shocks saves the speed; a second one would save the slowed 0.2
  // and the shark would never recover.
  if (shocks_ == 0) speedBeforeShock_ = speed;
  ++shocks_;
  speed = kShockSpeed;
  if (auto* form = currentSahrk.get())
    ShockFlicker::Start(*this, form->gameObject().handle<GameObject>(), skeleton, kFlickerStep);
  Show(electricFX, true);
  StartCoroutine(Shock(speedBeforeShock_));
}

engine::Routine PlayerControllerFA::Shock(float /*restoreSpeed*/) {
  co_await engine::WaitForSeconds(kShockSeconds);
  // Overlapping shocks end together with the last one.
  if (--shocks_ == 0) {
    speed = speedBeforeShock_;
    Show(electricFX, false);
  }
}

void PlayerControllerFA::Die() {
  if (isDead) return;
  // Set before the rest, so a repeated call returns at once and Update stops moving the shark.
  isDead = true;
  // The loss is decided now: the clock stops, so a time-out in the next second cannot turn it.
  if (auto* clock = timeCounter.get()) clock->StopCounting();
  // With the colliders off, the body can no longer eat or be bitten while the result is pending.
  for (auto* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) c->setEnabled(false);
  if (auto* cam = engine::Camera::main())
    if (auto* follow = cam->gameObject().GetComponent<CameraFollowZ>()) follow->follow = false;
  transform().setLocalEulerAngles({0, 0, 180});
  SoundManagerFA::Play(&SoundManagerFA::DeathSFX);
  Burst::Spawn(transform().position(), Burst::kDeath);
  spdlog::info("[breach] the player's shark died");
  StartCoroutine(CheckResult());
}

// The defeat sound and the loss wait for kDeathResultDelay, leaving the death effects a second on
// screen.
engine::Routine PlayerControllerFA::CheckResult() {
  co_await engine::WaitForSeconds(kDeathResultDelay);
  SoundManagerFA::Play(&SoundManagerFA::DefeatSFX);
  if (auto* m = Manager()) m->GameOver(ResultType::Lose);
}

void PlayerControllerFA::HideProgressStrip() {
  if (auto* canvas = ui()) canvas->HideProgress();
}

}  // namespace Reefgulp
