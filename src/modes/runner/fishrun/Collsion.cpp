/*
 * Applies the effect of whatever the runner's creature touches and then plays the creature's side
 * of the finale. OnTriggerEnter recognises an object by its tag or component and calls one rule
 * method, which changes the shared Level in GameManager, the shown model, the follower's speed and
 * the screen. Rules that can change the model adjust Level first and then call EvolveSystem or
 * DEvolveSystem, which read the new value. The finish calls FinaleStart, which hands movement over
 * from the path follower and leads either to the duel, driven by Update, TryTap and Attack, or to
 * the wall walk, where BossGrab attaches the boss.
 */
#include "src/modes/runner/fishrun/Collsion.h"

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/fishrun/Boss.h"
#include "src/modes/runner/fishrun/Enemy.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/Gate.h"
#include "src/modes/runner/fishrun/GunGate.h"
#include "src/modes/runner/fishrun/GunManager.h"
#include "src/modes/runner/fishrun/HelasthBar.h"
#include "src/modes/runner/fishrun/Human.h"
#include "src/modes/runner/fishrun/Mine.h"
#include "src/modes/runner/fishrun/PolceBoat.h"
#include "src/modes/runner/fishrun/SoundManager.h"
#include "src/modes/runner/fishrun/WallSolo.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "src/modes/runner/shared/Controller.h"
#include "src/modes/runner/shared/PathFollower.h"

namespace Quakestride {

namespace {
void SwitchOff(engine::Collider& collider) {
  collider.setEnabled(false);
}

constexpr float kNormalStep = 0.02f;
constexpr float kSlowScale = 0.2f;
// Where the grabbed boss rides, in the creature's frame (x forward).
const engine::Vector3 kCarriedBoss{4.5f, 0, 0};

// Only the wall walk uses this: FinaleStart slows the game and BossGrab brings it back to 1.
void SetTimeScale(float scale) {
  auto& clock = engine::Process::Current().clock();
  clock.setTimeScale(scale);
  clock.setFixedDeltaTime(scale * kNormalStep);
}
}  // namespace

GameManager* Collsion::Manager() const {
  return GameManager::Instance();
}

// Null when there is no manager or it has no follower, so callers test the result before touching
// speed.
PathFollower* Collsion::Follower() const {
  GameManager* m = Manager();
  return m && m->p ? m->p.get() : nullptr;
}

void Collsion::Start() {
  // Replaces the header's default of 10, and also any value set before Start runs.
  _eolSpeed = 4;
  // References that are already set are kept; only empty ones are looked up on the creature.
  if (!c)
    if (auto* steering = gameObject().GetComponent<Controller>())
      c = steering->handle<Controller>();
  if (!_gunManager)
    if (auto* guns = gameObject().GetComponentInChildren<GunManager>(true))
      _gunManager = guns->handle<GunManager>();
}

void Collsion::EnableGun(int index) {
  if (!_gunManager) return;
  _gunManager->ReturnActivatedGun(index);
  _gunManager->transform().setLocalPosition({0, 0.3f, 0});
}

void Collsion::PopUp(const std::string& text) {
  popUps.push_back(text);
  if (UiManager* ui = UiManager::Instance()) ui->ShowPopUp(text);
}

void Collsion::Fill(float v) {
  if (UiManager* ui = UiManager::Instance()) ui->FillAmount(v);
}

void Collsion::Shake() {
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.2f, 3, 10, 90);
}

// Shows the model at the index and hides the others. An index outside the list hides them all,
// which is why the evolving methods clamp it first.
void Collsion::ActivateModel(int index) {
  for (std::size_t i = 0; i < EvolveModels.size(); ++i)
    if (EvolveModels[i]) EvolveModels[i]->SetActive(static_cast<int>(i) == index);
}

void Collsion::EnableModel(int index) {
  ActivateModel(index);
}

void Collsion::EvolveSystem() {
  GameManager* m = Manager();
  if (!m) return;
  // Level 13 or more is put back to 12 and returns here, so going over the cap brings neither a
  // new model nor more speed.
  if (m->Level >= kLevelCap + 1) {
    m->Level = kLevelCap;
    return;
  }
  // With the default of 2, going from 3 to 4 evolves the creature and going from 4 to 5 does not.
  if (m->Level % _collectToUpgrade != 0) return;
  SoundManager::Play(&SoundManager::Evolve);
  if (UiManager* ui = UiManager::Instance()) ui->ResetFillLater();
  // An empty model list gives 0 rather than -1, so Index never turns negative.
  const int last = std::max(0, static_cast<int>(EvolveModels.size()) - 1);
  Index = std::min(Index + 1, last);
  if (PathFollower* f = Follower()) f->MaxSpeed += _speedIncreaseAmmount;
  ActivateModel(Index);
}

void Collsion::DEvolveSystem() {
  GameManager* m = Manager();
  if (!m) return;
  Fill(0.333f);
  if (m->Level % _collectToUpgrade != 0) return;
  SoundManager::Play(&SoundManager::Evolve);
  if (UiManager* ui = UiManager::Instance()) ui->ResetFillLater();
  // Stops at the first model, however often the creature shrinks.
  Index = std::max(Index - 1, 0);
  if (PathFollower* f = Follower()) f->MaxSpeed += _speedIncreaseAmmount;
  ActivateModel(Index);
}

void Collsion::InstantEvolve(int index) {
  GameManager* m = Manager();
  // A creature with fewer models takes its last one.
  const int last = std::max(0, static_cast<int>(EvolveModels.size()) - 1);
  // Only the model is clamped: index 4 with three models shows model 2, while Level still rises by
  // 12 and MaxSpeed by 3.
  const int model = std::clamp(index, 0, last);
  ActivateModel(model);
  if (m) m->Level += 3 * index;
  Index = model;
  if (PathFollower* f = Follower()) f->MaxSpeed += static_cast<float>(index - 1);
}

void Collsion::PlusGate() {
  GameManager* m = Manager();
  if (!m) return;
  PopUp("+3");
  SoundManager::Play(&SoundManager::PlusGlass);
  // The test for a multiple of 3 comes first, so 9 becomes 12 and not 11. Otherwise an odd level
  // gains 2 (5 to 7) and an even one gains 1 (4 to 5).
  if (m->Level % 3 == 0)
    m->Level += 3;
  else if (m->Level % 2 != 0)
    m->Level += 2;
  else
    m->Level += 1;
  EvolveSystem();
  Fill(1);
}

void Collsion::MinusHit() {
  GameManager* m = Manager();
  if (!m) return;
  // Lowered before DEvolveSystem, which tests the result: 7 to 4 steps the model back, 6 to 3
  // leaves it.
  m->Level -= 3;
  DEvolveSystem();
  Fill(0);
}

void Collsion::MinusGate() {
  Shake();
  PopUp("-3");
  SoundManager::Play(&SoundManager::MinusGate);
  MinusHit();
}

void Collsion::Gain() {
  GameManager* m = Manager();
  if (!m) return;
  // The bite: a scream now and then, the bite always.
  if (engine::Process::Current().random().Range(0, 3) == 1)
    SoundManager::Play(&SoundManager::HumanScream);
  SoundManager::Play(&SoundManager::HumanBite);
  PopUp("+2");
  m->Level += 1;
  EvolveSystem();
  Fill(0.66f);
}

void Collsion::GoodFood() {
  GameManager* m = Manager();
  if (!m) return;
  SoundManager::Play(&SoundManager::FruitCollect);
  m->Level += 1;
  EvolveSystem();
  Fill(0.33f);
}

void Collsion::BadHit() {
  GameManager* m = Manager();
  if (!m) return;
  PopUp("-1");
  Shake();
  // Only the number drops; the model is left alone because DEvolveSystem is not called.
  m->Level -= 1;
}

void Collsion::SpikeHit() {
  GameManager* m = Manager();
  if (!m) return;
  if (UiManager* ui = UiManager::Instance()) ui->FadeDelayRoutine();
  PopUp("-1");
  Shake();
  Fill(-0.333f);
  m->Level -= 1;
  SoundManager::Play(&SoundManager::ObsticleHit);
}

void Collsion::Boost() {
  // Sets the current speed and leaves MaxSpeed alone, unlike evolving and ramps.
  if (PathFollower* f = Follower()) f->speed = kBoostSpeed;
}

void Collsion::JetpackGate() {
  hasGun = true;
  if (PathFollower* f = Follower()) f->speed = kBoostSpeed;
}

void Collsion::Ramp() {
  SoundManager::Play(&SoundManager::Jump);
  PathFollower* f = Follower();
  if (!f) return;
  auto* own = gameObject().GetComponentInChildren<engine::Collider>(true);
  // The collider found here stays off for the whole jump, so the creature passes over things
  // without touching them. The landing turns it on again.
  if (own) own->setEnabled(false);
  f->MaxSpeed += kRampSpeed;
  f->speed += kRampSpeed;
  engine::Transform* part = nullptr;
  if (Index >= 0 && Index < static_cast<int>(EvolveModels.size()) &&
      EvolveModels[static_cast<std::size_t>(Index)])
    part = &EvolveModels[static_cast<std::size_t>(Index)]->transform();
  // Handles are captured because the creature may be gone when the jump ends. The speed is lowered
  // by the amount added, not restored from a saved value, so a change made during the jump is
  // kept.
  auto land = [self = handle<Collsion>(), collider = own ? own->handle<engine::Collider>()
                                                         : engine::Handle<engine::Collider>()] {
    if (collider) collider->setEnabled(true);
    if (!self) return;
    if (PathFollower* follower = self->Follower()) {
      follower->MaxSpeed -= kRampSpeed;
      follower->speed -= kRampSpeed;
    }
  };
  // The jump moves only the current model, not the creature's root. The curve is a parabola: 4 *
  // 5.5 * t * (1 - t) is 0 at both ends and 5.5 at t = 0.5, so the model rises from 0.3 to 5.8 and
  // comes back. Without a model the landing runs at once, or the collider would stay off and the
  // extra speed would remain.
  if (part)
    engine::DOValue(0, 1, kRampSeconds,
                    [h = part->handle<engine::Transform>()](float t) {
                      if (h) h->setLocalPosition({0, 0.3f + 4 * kRampHeight * t * (1 - t), 0});
                    })
        .SetTarget(*part)
        .OnComplete(land);
  else
    land();
}

void Collsion::DeathCall() {
  GameManager* m = Manager();
  // A level that has already failed or ended cannot fail again, so a second wall has no effect.
  if (!m || m->levelFailed() || m->levelEnded()) return;
  m->LevelFail();
  if (PathFollower* f = Follower()) f->setEnabled(false);
}

void Collsion::FinaleStart() {
  GameManager* m = Manager();
  if (!m) return;
  UiManager* ui = UiManager::Instance();
  if (ui) ui->HideProgress();
  // Follower and steering are both switched off, so from here the creature moves only by what the
  // finale does.
  if (PathFollower* f = Follower()) f->setEnabled(false);
  if (c) c->setEnabled(false);
  if (m->IsnewEndScene) {
    // The wall walk: the boss waits to be grabbed, the creature walks on in slow motion.
    if (m->Boss)
      if (auto* boss = m->Boss->GetComponent<Boss>()) boss->CanAttack = false;
    // Update now pushes the root forward in place of the path follower, until the boss's last wall
    // calls StopGoingForward.
    canGoForward = true;
    SetTimeScale(kSlowScale);
  }
  engine::Camera* camera = engine::Camera::main();
  engine::Transform* target = m->IsnewEndScene ? (m->FinalCamPos1 ? m->FinalCamPos1.get() : nullptr)
                                               : (m->FinalCamPos ? m->FinalCamPos.get() : nullptr);
  // May run a second later, so it looks everything up again and gives up if the level has failed
  // meanwhile.
  auto fight = [self = handle<Collsion>()] {
    if (!self) return;
    GameManager* manager = self->Manager();
    if (!manager || manager->levelFailed()) return;
    manager->IsFightScene = true;
    if (!manager->IsnewEndScene)
      if (UiManager* u = UiManager::Instance()) u->ShowFight();
    manager->FightStart();
  };
  // With no camera or target the fight starts at once, so the finale does not wait for a move that
  // never happens.
  if (!camera || !target) {
    fight();
    return;
  }
  // The position takes a second and the rotation half of that, so the fight waits for the longer
  // one.
  engine::DOLocalMove(camera->transform(), target->localPosition(), 1.0f);
  engine::DOLocalRotate(camera->transform(), target->localEulerAngles(), 0.5f);
  // The fight starts when the camera has arrived.
  engine::DOValue(0, 1, 1.0f, [](float) {}).SetTarget(gameObject()).OnComplete(fight);
}

void Collsion::Update() {
  GameManager* m = Manager();
  if (!m) return;
  if (canGoForward)
    transform().root()->setPosition(transform().root()->position() +
                                    engine::Vector3{0, 0, 1} * _eolSpeed *
                                        engine::Process::Current().clock().deltaTime());
  // Taps count only in the duel; the wall walk has no tap clock.
  if (!m->IsFightScene || m->IsnewEndScene) return;
  timer += engine::Process::Current().clock().deltaTime();
  // The clock runs on its own and is not restarted by a tap. A tap at 0.5 seconds can be followed
  // by another just after 0.6, but unused ticks do not add up.
  if (timer >= kTapClock) {
    timer = 0;
    canClick = true;
  }
  if (engine::Process::Current().Get<engine::Input>().GetMouseButtonDown(0)) TryTap();
}

void Collsion::BossGrab(engine::Collider& grip) {
  GameManager* m = Manager();
  // The boss can be grabbed once; later contacts leave its place and the time scale alone.
  if (!m || !m->Boss || grabbed_) return;
  grabbed_ = true;
  SoundManager::Play(&SoundManager::Attack);
  SetTimeScale(1);
  grip.setEnabled(false);
  if (UiManager* ui = UiManager::Instance()) ui->SetTapFast(false);
  engine::Transform& boss = m->Boss->transform();
  // Parented before it is placed, because the position and angles below are meant in the
  // creature's frame.
  boss.SetParent(&transform(), false);
  boss.setLocalPosition(kCarriedBoss);
  boss.setLocalEulerAngles({0, 90, 0});
}

bool Collsion::TryTap() {
  GameManager* m = Manager();
  if (!m || !canClick || m->GameOver) return false;
  // The tick is spent before the attack, so it is used up even if Attack returns early.
  canClick = false;
  Attack();
  return true;
}

void Collsion::Attack() {
  GameManager* m = Manager();
  UiManager* ui = UiManager::Instance();
  if (!m || !ui) return;
  SoundManager::Play(hasGun ? &SoundManager::GunShot : &SoundManager::Attack);
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 1.0f, 2, 10, 90);
  ui->EnableTextRoutine();
  HelasthBar* bar = ui->EnemyHealthBar.get();
  if (!bar) return;
  bar->Current -= kTapDamage;
  ui->Blink();
  // The finishing prompt appears when exactly one tap's damage is left: a bar of 100 goes 80, 60,
  // 40, 20 and shows it on the fourth tap.
  if (bar->Current == kTapDamage) ui->SetFinishHim(true);
  if (bar->Current <= 0) {
    ui->SetFinishHim(false);
    if (m->Boss)
      if (auto* boss = m->Boss->GetComponent<Boss>()) boss->Death();
    // Makes TryTap refuse further presses and stops the boss from starting or landing a strike.
    m->GameOver = true;
    ui->SetTapFast(false);
  }
  if (Laser) {
    Laser->SetActive(true);
    StartCoroutine([](engine::Handle<engine::GameObject> laser) -> engine::Routine {
      co_await engine::WaitForSeconds(0.5f);
      if (laser) laser->SetActive(false);
    }(Laser));
  }
}

// The checks are separate ifs, not a chain, so one object can trigger several rules if it matches
// more than one. Objects meant to count once get their collider switched off or are deactivated.
void Collsion::OnTriggerEnter(engine::Collider& other) {
  GameManager* m = Manager();
  if (!m) return;
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag("Ball")) {
    obj.SetActive(false);
    SoundManager::Play(&SoundManager::FruitCollect);
  }
  if (obj.CompareTag("Copy") && m->currentLvlPrefab)
    if (auto* police = m->currentLvlPrefab->GetComponentInChildren<PolceBoat>())
      if (police->played) police->DisapearBoat();
  if (obj.CompareTag("Enemy")) {
    SwitchOff(other);
    if (auto* enemy = obj.GetComponentInChildren<Enemy>(true)) enemy->Death();
    SoundManager::Play(&SoundManager::Kill);
  }
  if (obj.GetComponent<WallSolo>()) DeathCall();
  if (auto* mine = obj.GetComponent<Mine>()) {
    PopUp("-3");
    Shake();
    MinusHit();
    mine->Explode();
  }
  if (auto* human = obj.GetComponent<Human>()) {
    // The flag keeps a swimmer from being eaten twice. Its tweens are stopped before it is hidden.
    if (!human->exploded) {
      engine::DOKill(obj.transform());
      m->EatHuman();
      Gain();
      human->Explode();
      obj.SetActive(false);
    }
  }
  if (auto* gate = obj.GetComponent<Gate>()) {
    if (gate->DisablePart) gate->DisablePart->SetActive(false);
    SwitchOff(other);
    // The gate is disarmed whatever its type, but only Good and Bad change the level.
    if (gate->gateType == Gate::GateType::Good)
      PlusGate();
    else if (gate->gateType == Gate::GateType::Bad)
      MinusGate();
  }
  if (auto* gun = obj.GetComponent<GunGate>()) {
    if (gun->DisablePart) gun->DisablePart->SetActive(false);
    SwitchOff(other);
    hasGun = true;
    SoundManager::Play(&SoundManager::Gungate);
    // The gate's type doubles as the index of the gun to activate.
    EnableGun(static_cast<int>(gun->gateType));
    if (gun->gateType == GunGate::eGunType::Jetpack) JetpackGate();
  }
  if (obj.CompareTag("Trap")) {
    Shake();
    PopUp("-3");
    SwitchOff(other);
    SoundManager::Play(&SoundManager::MinusGate);
    MinusHit();
    SoundManager::Play(&SoundManager::ObsticleHit);
  }
  if (obj.CompareTag("Boost")) {
    Boost();
    SwitchOff(other);
  }
  if (obj.CompareTag("Good")) {
    GoodFood();
    obj.SetActive(false);
    engine::GameObject::Destroy(obj);
  }
  if (obj.CompareTag("Bad")) BadHit();
  if (obj.CompareTag("Spike") || obj.CompareTag("Chorki")) {
    SwitchOff(other);
    SpikeHit();
  }
  // In the wall walk the same contact has already cost a level through BadHit just above; the
  // collider passed on is the grip that BossGrab switches off.
  if (obj.CompareTag("Bad") && m->IsnewEndScene) BossGrab(other);
  if (obj.CompareTag("Ramp")) {
    SwitchOff(other);
    Ramp();
  }
  if (obj.CompareTag("Finish")) {
    // Switched off first, so the finale cannot be started twice by this collider.
    SwitchOff(other);
    FinaleStart();
  }
}

}  // namespace Quakestride
