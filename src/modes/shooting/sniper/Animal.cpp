/*
 * Runs one target in the scene: each frame advances the AnimalState rules, then moves the body
 * either at the player in a charge or between waypoints. The state decides what happens and calls
 * back through the TargetReactions methods, which here become tweens, sounds, bullets and label
 * changes. Damage enters through TakeDamage, and a death there counts the kill before Die clears
 * the body away. A shot leads to Die at once, a mine's blast only when the throw has ended.
 */
#include "src/modes/shooting/sniper/Animal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/AppDelegate.h"
#include "src/modes/shooting/sniper/AnimalCanvas.h"
#include "src/modes/shooting/sniper/CameraShake.h"
#include "src/modes/shooting/sniper/FXManager.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/LevelSetup.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/SniperReports.h"
#include "src/modes/shooting/sniper/SoundManager.h"
#include "src/modes/shooting/sniper/TargetWalker.h"
#include "src/modes/shooting/sniper/VictoryRouter.h"
#include "src/modes/shooting/sniper/screens/PanelGame.h"

namespace Longsight {

namespace {
constexpr int kHitVibrationMs = 300;
constexpr float kDeathEffectSeconds = 1.5f;

PanelGame* Hud() {
  MasterManager* hub = MasterManager::Instance();
  return hub ? hub->panelGame.get() : nullptr;
}
}  // namespace

// Hits, misses and stops may arrive before Start, so whichever call comes first creates the state,
// and later calls keep it.
void Animal::EnsureState() {
  if (!state_) state_ = std::make_unique<AnimalState>(*this, SniperContext::Current().random());
}

void Animal::Start() {
  EnsureState();
  state_->Start();
  state_->setHealth(health);
  // A wait set before the state existed was parked in pendingShootWait_; 0 means nothing was
  // parked and the state keeps its own value.
  if (pendingShootWait_ > 0) state_->setShootWaitTime(pendingShootWait_);
  if (MasterManager* hub = MasterManager::Instance()) {
    if (engine::GameObject* label =
            hub->prefabsList.LoadPrefab(PrefabName::AnimalCanvas, &transform())) {
      if (auto* canvas = label->GetComponent<AnimalCanvas>()) {
        // The label takes the current health as its full bar, so health has to be set before Start
        // runs.
        canvas->InitAnimalCanvas(*this);
        animalCanvas = canvas->handle<AnimalCanvas>();
      }
      label->SetActive(false);
    }
  }
  SetDestination();
}

void Animal::Update() {
  if (!state_) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  state_->Update(dt);
  // A charge replaces the waypoint walk for the frame and leaves destination untouched.
  if (state_->isAttacking()) {
    Charge(dt);
    return;
  }
  if (!state_->Walks()) return;
  const WalkStep step = TargetWalker::Step(transform().position(), transform().rotation(),
                                           destination, state_->movementSpeed(),
                                           state_->rotationSpeed(), state_->stopDistance(), dt);
  transform().setPosition(step.position);
  transform().setRotation(step.rotation);
  if (step.reachedDestination) {
    // SetDestination lowers this flag again when it finds a waypoint, so it stays true only if no
    // new one could be chosen.
    reachedDestination = true;
    SetDestination();
  }
}

// Steps toward the player's object until StrikesAt accepts the distance. A striking frame takes no
// step, and outside a running attempt a target that close neither bites nor moves.
void Animal::Charge(float deltaTime) {
  MasterManager* hub = MasterManager::Instance();
  engine::GameObject* lookout = hub ? hub->player.get() : nullptr;
  if (!lookout) return;
  const engine::Vector3 target = lookout->transform().position();
  const float distance = (target - transform().position()).magnitude();
  if (state_->StrikesAt(distance)) {
    // At the lookout: it bites for as long as the attempt lasts.
    GameManager* game = GameManager::Instance();
    if (!game || !game->isGameStarted() || game->isGameOver()) return;
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>())
      animator->SetTrigger("Attack");
    if (PlayerController* player = hub->playerController())
      player->TakeDamage(AnimalState::kChargeStrike);
    return;
  }
  const WalkStep step = TargetWalker::Step(transform().position(), transform().rotation(), target,
                                           state_->movementSpeed(), state_->rotationSpeed(),
                                           AnimalState::kChargeReach, deltaTime);
  transform().setPosition(step.position);
  transform().setRotation(step.rotation);
}

void Animal::SetDestination() {
  MasterManager* hub = MasterManager::Instance();
  if (!hub) return;
  const Level level = LevelManager::CurrentLevelInfo();
  // Close range needs both the level rule and at least one such waypoint; otherwise the ordinary
  // list is used.
  const bool closeRange =
      LevelSetup::UsesCloseRange(level.levelNo + 1, AppDelegate::GetDomainType()) &&
      !hub->waypointsCloseRange.empty();
  auto& list = closeRange ? hub->waypointsCloseRange : hub->waypoints;
  if (list.empty()) return;
  engine::Random& random = SniperContext::Current().random();
  const auto& point = list[TargetWalker::PickWaypoint(list.size(), random)];
  if (!point) return;
  // The first close-range call also places the target on the picked waypoint; later calls only set
  // where it walks next.
  if (closeRange && !isDestinitonSet) {
    isDestinitonSet = true;
    transform().setPosition(point->position());
    destination = list[TargetWalker::PickWaypoint(list.size(), random)]
                      ? list[TargetWalker::PickWaypoint(list.size(), random)]->position()
                      : point->position();
    reachedDestination = false;
    return;
  }
  destination = point->position();
  reachedDestination = false;
}

void Animal::setShootWaitTime(float seconds) {
  if (state_)
    state_->setShootWaitTime(seconds);
  else
    pendingShootWait_ = seconds;
}

void Animal::PlayerMissed() {
  EnsureState();
  state_->PlayerMissed();
}

void Animal::StopMovement() {
  EnsureState();
  state_->StopMovement();
}

void Animal::ShowLabel(bool shown) {
  // A dead target's label stays hidden even when the player aims at the body.
  if (AnimalCanvas* canvas = animalCanvas.get()) canvas->gameObject().SetActive(shown && !isDied());
}

// Passes the hit to the state and acts on its verdict. With health 0 a hit of 10 leaves -10 and
// kills; with health 25 it leaves 15, so the target is wounded, shakes and charges.
void Animal::TakeDamage(float damageAmount) {
  EnsureState();
  // A dead target still lying in the scene is hit again by nothing: a kill counts once.
  if (state_->isDied()) return;
  engine::Process::Current().platform().Vibrate(kHitVibrationMs);
  const AnimalState::Hit hit = state_->TakeDamage(damageAmount);
  health = state_->health();
  if (AnimalCanvas* canvas = animalCanvas.get()) canvas->UpadateHealthBar(health);
  if (hit == AnimalState::Hit::Wounded) {
    // It shudders, then charges the lookout.
    engine::DOShakePosition(transform(), 1, 1, 10, 90);
    engine::DOShakeScale(transform(), 0.1f);
    return;
  }
  if (hit != AnimalState::Hit::Died) return;
  if (!isMineEffect)
    for (auto* view : gameObject().GetComponentsInChildren<engine::MeshView>())
      if (view->followsPose) view->color = engine::Color::red();
  CameraShake::Shake({7, 7.5f, 0.1f, 1});
  ShowLabel(false);
  // Die reads the kill count when it offers the board key, so the kill is recorded first. A mine's
  // victim skips the call below because the end of its throw makes it.
  CountKill();
  if (!isMineEffect) Die();
}

void Animal::CountKill() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  const Level level = LevelManager::CurrentLevelInfo();
  // Creatures the level doesn't ask for still die, but leave the product list, the tally and the
  // win check alone.
  if (productId != level.selectedAnimalId) return;
  MasterManager::myProductList().StoreProductId(productId);
  const KillOutcome outcome = game->state().RecordKill(productId, level);
  if (PanelGame* hud = Hud()) hud->UpdateKillCount();
  if (!outcome.won) return;
  if (LevelManager* levels = LevelManager::Instance()) levels->StopAllAnimal();
  VictoryRouter::Begin();
  if (auto event = SniperReports::SniperCompleteEvent(AppDelegate::GetCurrentSniperLevel()))
    SniperContext::Current().services().SendProgressionOnce(*event);
}

void Animal::Die() {
  if (LevelManager* levels = LevelManager::Instance(); levels && levels->ShouldGiveKey())
    if (levels->boardKey().TakeKey(GameManager::Instance()->killCount()))
      SniperContext::Current().sniperServices().CollectKey();
  auto self = gameObject().handle<engine::GameObject>();
  const bool blown = isMineEffect;
  // The roll takes a second and the object may be gone by then, hence the handle. Afterwards a
  // shot body gets a Rigidbody if it has none, while a blown one has its first child hidden.
  engine::DOLocalRotate(transform(), {0, 0, 180}, 1).OnComplete([self, blown] {
    if (!self) return;
    if (blown) {
      if (self->transform().childCount() > 0)
        self->transform().GetChild(0)->gameObject().SetActive(false);
    } else if (!self->GetComponent<engine::Rigidbody>()) {
      self->AddComponent<engine::Rigidbody>();
    }
  });
  FXManager::Spawn(FXManager::Effect::Death, transform().position(), kDeathEffectSeconds);
  // The body stays for 10 s, well past the 1 s roll and the 1.5 s effect.
  FXManager::DestroyAfter(gameObject(), kDestroyAfterDeath);
}

// The order matters: MineEffect raises isMineEffect first, so TakeDamage neither tints the body
// nor calls Die while the throw is still running.
void Animal::TakeBlast() {
  MineEffect();
  TakeDamage(kMineDamage);
}

void Animal::MineEffect() {
  isMineEffect = true;
  // Tweens already running on the transform are ended first, or an earlier turn toward the player
  // would compete with the spin.
  engine::DOKill(transform());
  // A full 360 degree turn ends where it began, so the default shortest route would not move at
  // all; FastBeyond360 makes it spin.
  engine::DOLocalRotate(transform(), {0, 0, 360}, 0.1f, engine::RotateMode::FastBeyond360);
  auto self = handle<Animal>();
  // The blast throws the target 10 units backwards, against its facing, over 2.5 s.
  engine::DOLocalMove(transform(), transform().localPosition() - transform().forward() * 10, 2.5f)
      .OnComplete([self] {
        if (self) self->Die();
      });
}

void Animal::ShowMissed() {
  if (PanelGame* hud = Hud()) hud->ShowMissed(1);
}

void Animal::LookAtLookout(float seconds) {
  MasterManager* hub = MasterManager::Instance();
  if (!hub || !hub->player) return;
  engine::Vector3 to = hub->player->transform().position() - transform().position();
  // Dropping the height keeps the turn level instead of tilting the body. If the player is
  // straight above or below, no direction is left to normalize and the turn is skipped.
  to.y = 0;
  if (to.sqrMagnitude() < 1e-6f) return;
  const engine::Quaternion look = engine::Quaternion::LookRotation(to.normalized());
  engine::DORotate(transform(), look.eulerAngles(), seconds);
}

void Animal::AlertSwitch(bool on) {
  if (AnimalCanvas* canvas = animalCanvas.get()) canvas->AlertSwitch(on);
}

void Animal::ActiveAlert() {
  if (PanelGame* hud = Hud()) hud->ActiveAlert();
}

void Animal::WarningText(bool shown) {
  if (AnimalCanvas* canvas = animalCanvas.get()) canvas->WarningText(shown);
}

// Fires at the spot where the player is now. The damage follows when the bullet's flight ends,
// wherever the player has moved meanwhile.
void Animal::ShootAtPlayer() {
  MasterManager* hub = MasterManager::Instance();
  if (!hub || !hub->player) return;
  engine::GameObject& bullet = FXManager::EnemyBullet(weaponId, transform());
  if (auto* sound = SoundManager::SharedManager()) sound->PlayRandomEnemyShot();
  CameraShake::Shake({1.5f, 2, 0.1f, 0.25f});
  // The callback captures only the bullet's handle and looks the hub up again, so it still works
  // if the shooter is destroyed during the flight.
  auto ref = bullet.handle<engine::GameObject>();
  engine::DOMove(bullet.transform(), hub->player->transform().position(),
                 AnimalState::kEnemyBulletSeconds)
      .OnComplete([ref] {
        if (ref) engine::GameObject::Destroy(*ref);
        if (MasterManager* h = MasterManager::Instance())
          if (PlayerController* player = h->playerController())
            player->TakeDamage(AnimalState::kEnemyBulletDamage);
      });
}

}  // namespace Longsight
