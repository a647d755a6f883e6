/*
 * Moves the player's shark and turns its contacts into food, damage and score. Update works in
 * stages: the leap, the touch, then Steer for a long drag or Cruise otherwise; a death, a leap or
 * a finished round cuts it short. Contacts arrive apart from that through the trigger callbacks,
 * which change hunger through QF_HealthBar and points through QF_ScoreManager. Damage here does
 * not kill: the hunger bar finds itself empty in its own Update, ends the round and calls Die.
 * Shock, wall turn, pop-up and defeat sound finish later through coroutines or callbacks.
 */
#include "src/modes/arena/breach/survival/PlayerController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/modes/arena/breach/Burst.h"
#include "src/modes/arena/breach/CameraFollowZ.h"
#include "src/modes/arena/breach/MaterialFlash.h"
#include "src/modes/arena/breach/QF_BotHealthBar.h"
#include "src/modes/arena/breach/SharkMove.h"
#include "src/modes/arena/breach/ShockFlicker.h"
#include "src/modes/arena/breach/WallTurn.h"
#include "src/modes/arena/breach/screens/FloatingJoystick.h"
#include "src/modes/arena/breach/survival/GameManager.h"
#include "src/modes/arena/breach/survival/QF_HealthBar.h"
#include "src/modes/arena/breach/survival/QF_ScoreManager.h"
#include "src/modes/arena/breach/survival/SoundManager.h"
#include "src/shell/format/ShellUi.h"

namespace Maulfin2 {

using engine::Vector3;

namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
float Dt() {
  return engine::Process::Current().clock().deltaTime();
}
}  // namespace

void PlayerController::Start() {
  leap.controlActive = true;
  started = false;
  currentDragDistance = 0;
}

void PlayerController::Update() {
  if (isDead) return;
  // A leap runs to its end, also once the round is over.
  if (leap.Step(transform(), Zmovement, joySpeed, Dt()))
    Reefgulp::Burst::Spawn(transform().position(), Reefgulp::Burst::kSplash);
  // While a leap is in the air the touch is not read, so a press made then neither starts the
  // round nor moves mouseStartPos.
  if (!leap.controlActive || leap.jumping) return;
  GameManager* manager = GameManager::Instance();
  if (manager && manager->isGameOver) return;
  const auto& input = engine::Process::Current().Get<engine::Input>();
  mouseCurrentPos = input.mousePosition2D();
  if (input.GetMouseButtonDown(0)) {
    // The drag is measured from where the finger went down, not from the last frame: a press at
    // (100, 100) now held at (190, 220) is sqrt(90 * 90 + 120 * 120) = 150 long and steers.
    // Sliding back towards the start returns to cruising.
    mouseStartPos = mouseCurrentPos;
    if (!started) {
      started = canMove = true;
      SoundManager::PlayShared(&SoundManager::PlayButton);
      if (manager) manager->StartGame();
      if (auto* hint = tutorial.get()) hint->SetActive(false);
      if (auto* bar = coinBar.get()) bar->SetActive(true);
    }
  }
  if (input.GetMouseButton(0)) {
    // Steer moves without clamping, so the position it left in the last frame is brought back into
    // range here before the next move.
    Clamp();
    currentDragDistance = (mouseCurrentPos - mouseStartPos).magnitude();
    if (currentDragDistance >= maxDragDistance) {
      Steer();
      return;
    }
  }
  Cruise();
}

void PlayerController::Cruise() {
  auto& t = transform();
  // At the default speed of 0.7 this is 3.5 units a second along the nose, and 1 unit during a
  // shock (0.2 * 5). Steering uses joySpeed instead, so a shock does not slow it.
  t.setPosition(t.position() + t.forward() * (speed * 5 * Dt()));
  Clamp();
}

void PlayerController::Steer() {
  Reefgulp::FloatingJoystick* stick = fj.get();
  if (!stick) return;
  Zmovement = stick->Horizontal();
  Ymovement = stick->Vertical();
  auto& t = transform();
  t.setPosition(t.position() + Vector3(0, Ymovement, Zmovement) * (joySpeed * Dt()));
  // A centred stick keeps the last heading, since atan2(0, 0) would level the shark towards +z.
  // Full up gives 90 degrees and an x angle of -90; full left gives 180 and -180, the nose towards
  // -z.
  if (Ymovement != 0 || Zmovement != 0)
    t.setEulerAngles({std::atan2(Ymovement, Zmovement) * -kRadToDeg, 0, 0});
  // Heading for -z by pitch alone leaves the shark on its back, so the second child is rolled by
  // 180 to put it upright. It is found by index, which ties this to the order the children are
  // created in. A Zmovement of 0 keeps the last roll.
  if (t.childCount() > 1) {
    if (Zmovement > 0) t.GetChild(1)->setLocalEulerAngles({0, 0, 0});
    if (Zmovement < 0) t.GetChild(1)->setLocalEulerAngles({0, 0, 180});
  }
}

void PlayerController::Clamp() {
  auto& t = transform();
  Vector3 p = t.position();
  // x is left alone, because steering moves the shark in the y-z plane only.
  p.y = std::clamp(p.y, kMinY, kMaxY);
  p.z = std::clamp(p.z, -kMaxZ, kMaxZ);
  t.setPosition(p);
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
  // A disabled controller ignores contacts even if the physics still reports them.
  if (isDead || !enabled()) return;
  GameManager* manager = GameManager::Instance();
  if (!manager || manager->isGameOver) return;
  engine::GameObject& obj = other.gameObject();
  QF_HealthBar* hunger = QF_HealthBar::Instance();
  if (obj.CompareTag("Wall")) TurnAtWall();
  if (obj.CompareTag("Jump")) Jump();
  if (obj.CompareTag("Bot")) {
    BiteBot(other);
  } else if (obj.CompareTag("Jelly")) {
    Electricuted();
    Attack();
    if (hunger) hunger->Damage(kStingCost);
    engine::GameObject::Destroy(obj);
  } else if (obj.CompareTag("SmallFish")) {
    Attack();
    if (hunger) hunger->Heal(kFishFood);
    // Scored takes the places of its burst and pop-up from the prey, so it comes before Destroy.
    Scored(ScoreType::Fish, obj);
    engine::GameObject::Destroy(obj);
    SoundManager::PlayRandomShared(&SoundManager::AttackSFX);
  } else if (obj.CompareTag("Min") && dynamic_cast<engine::BoxCollider*>(&other)) {
    // A bird counts only through its box; touching another kind of collider on it does nothing.
    Attack();
    if (hunger) hunger->Heal(kBirdFood);
    Scored(ScoreType::Min, obj);
    SoundManager::PlayRandomShared(&SoundManager::AttackSFX);
    engine::GameObject::Destroy(obj);
  }
}

void PlayerController::BiteBot(engine::Collider& other) {
  // A landed bite clears botCanEat and OnTriggerExit sets it again, so staying in touch, or
  // meeting a second bot meanwhile, does not bite twice.
  if (!botCanEat) return;
  auto* bot = other.gameObject().GetComponentInParent<Reefgulp::SharkMove>();
  if (!bot || bot->isDied) return;
  SoundManager::PlayShared(&SoundManager::sharkHitSFX);
  Reefgulp::Burst::Spawn(other.transform().position(), Reefgulp::Burst::kBite);
  bot->Attack();
  Attack();
  if (auto* hunger = QF_HealthBar::Instance()) hunger->Damage(kBiteCost);
  Reefgulp::MaterialFlash::Start(*this, mainPalyerObj, kTakeDamageStep);
  botCanEat = false;
  auto* bar = bot->gameObject().GetComponentInChildren<Reefgulp::QF_BotHealthBar>(true);
  if (!bar) return;
  // The callback holds a handle rather than this, so a kill reported after the player is gone
  // scores nothing instead of reaching a dead object.
  const auto self = handle<PlayerController>();
  bar->TakeDamage(kBiteOnBot, [self](engine::Transform& killed) {
    if (auto* me = self.get()) me->Scored(ScoreType::Bot, killed.gameObject());
  });
}

void PlayerController::Jump() {
  // When Begin refuses, the contact passes without splash or sound, and the one scream is not used
  // up.
  if (!leap.Begin(transform().position().y)) return;
  if (!playedAgain) {
    playedAgain = true;
    SoundManager::PlayScreamShared();
  }
  SoundManager::PlayShared(&SoundManager::SplashSFX);
  Reefgulp::Burst::Spawn(transform().position(), Reefgulp::Burst::kSplash);
}

void PlayerController::TurnAtWall() {
  // isFlipping stays set until the turn reports back through ResetInput, so touching the wall
  // again during the turn does not start a second one.
  if (isFlipping) return;
  isFlipping = true;
  Reefgulp::WallTurn::Start(*this, [self = handle<PlayerController>()] {
    if (auto* me = self.get()) me->ResetInput();
  });
}

void PlayerController::PlayDefeatFX() {
  SoundManager::PlayShared(&SoundManager::DefeatSFX);
}

void PlayerController::ResetInput() {
  isFlipping = false;
}

void PlayerController::AtSurface(bool atSurface) {
  if (auto* bubbles = waterBubble.get()) bubbles->SetActive(!atSurface);
  if (auto* land = island.get()) land->SetActive(atSurface);
}

void PlayerController::OnTriggerStay(engine::Collider& other) {
  // Touching the "Water" trigger counts as being at the surface, leaving it as being under water.
  // Repeated calls set the same states again.
  if (other.gameObject().CompareTag("Water")) AtSurface(true);
}

void PlayerController::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Water")) {
    GameManager* manager = GameManager::Instance();
    // Once the round is over, leaving the water no longer changes the look.
    if (!manager || !manager->isGameOver) AtSurface(false);
  }
  if (isDead || botCanEat || !other.gameObject().CompareTag("Bot")) return;
  if (other.gameObject().GetComponentInParent<Reefgulp::SharkMove>()) botCanEat = true;
}

void PlayerController::Scored(ScoreType type, engine::GameObject& at) {
  Reefgulp::Burst::Spawn(at.transform().position(), Reefgulp::Burst::kBite);
  QF_ScoreManager* score = QF_ScoreManager::Instance();
  if (!score) return;
  // UpdateScore goes first: for a bot it rolls the reward that getPoint reads back below, so the
  // pop-up shows the number that was added.
  score->UpdateScore(type);
  count = score->playerScore;
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", count);
  if (auto* t = coinText.get()) t->setText(text);
  engine::Transform* parent = popParent.get();
  engine::Camera* cam = engine::Camera::main();
  if (!parent || !cam) return;
  const Vector3 screen = cam->WorldToScreenPoint(at.transform().position());
  // A point behind the camera has no sensible place on the screen, so it gets no pop-up; the score
  // is already counted.
  if (screen.z <= 0) return;
  // Screen pixels become an offset from the parent's centre: with the centre at (540, 960), a
  // catch seen at (640, 1160) is placed at (100, 200).
  const engine::Vector2 pos = engine::Vector2{screen.x, screen.y} -
                              engine::RectTransform::Of(parent->gameObject()).screenRect().center();
  std::snprintf(text, sizeof text, "+%g", score->getPoint(type));
  engine::Text& label = ShellUi::Label("PopScore", parent, pos, {220, 70}, text, 44);
  label.setColor(engine::Color::white());
  // The handle is a parameter, not a capture: the lambda object is gone after this statement,
  // while parameters live on in the coroutine's frame.
  StartCoroutine([](engine::Handle<engine::GameObject> pop) -> engine::Routine {
    co_await engine::WaitForSeconds(1.5f);
    if (auto* p = pop.get()) engine::GameObject::Destroy(*p);
  }(label.gameObject().handle<engine::GameObject>()));
}

void PlayerController::Attack() {
  // The bite's look and sound play only once the round has started.
  GameManager* manager = GameManager::Instance();
  if (!manager || !manager->isGameStarted) return;
  SoundManager::PlayRandomShared(&SoundManager::AttackSFX);
}

void PlayerController::Electricuted() {
  // Only the first of overlapping shocks saves the speed, because later ones would save
  // kShockSpeed. Stings at 0 s and 1 s: 0.7 is saved and shocks_ reaches 2; at 2 s it falls to 1
  // and the shark stays slow; at 3 s it falls to 0 and 0.7 returns.
  if (shocks_ == 0) speedBeforeShock_ = speed;
  ++shocks_;
  speed = kShockSpeed;
  Reefgulp::ShockFlicker::Start(*this, mainPalyerObj, skeleton, kFlickerStep);
  if (auto* sparks = electricFX.get()) sparks->SetActive(true);
  StartCoroutine(Shock());
}

engine::Routine PlayerController::Shock() {
  co_await engine::WaitForSeconds(kShockSeconds);
  // The speed before the first of overlapping shocks comes back with the last one.
  if (--shocks_ == 0) {
    speed = speedBeforeShock_;
    if (auto* sparks = electricFX.get()) sparks->SetActive(false);
  }
}

void PlayerController::Die() {
  if (isDead) return;
  // Set first: it stops Update, and with it a leap in progress, and makes later contacts and calls
  // of Die return at once.
  isDead = true;
  // The search covers the children, so the wide panic sensor is switched off together with the
  // mouth.
  for (auto* c : gameObject().GetComponentsInChildren<engine::Collider>(true)) c->setEnabled(false);
  if (auto* cam = engine::Camera::main())
    if (auto* follow = cam->gameObject().GetComponent<Reefgulp::CameraFollowZ>())
      follow->follow = false;
  // Belly up, with the pitch left by steering set back to 0.
  transform().setLocalEulerAngles({0, 0, 180});
  SoundManager::PlayShared(&SoundManager::DeathSFX);
  Reefgulp::Burst::Spawn(transform().position(), Reefgulp::Burst::kDeath);
  StartCoroutine([](engine::Handle<PlayerController> self) -> engine::Routine {
    co_await engine::WaitForSeconds(1.0f);
    if (auto* me = self.get()) me->PlayDefeatFX();
  }(handle<PlayerController>()));
  spdlog::info("[breach] the survival shark died");
}

}  // namespace Maulfin2
