/*
 * Runs the lookout from touch to impact. Update passes the first touch to scope_, and the
 * ScopeAction it answers with leads to ScopedOut, which either just lowers the scope or goes on to
 * Fire. Fire casts a ray and ends in Miss or in SlowMotionShot, whose bullet flight finishes in
 * CompleteShot, where the camera and HUD come back. Hits on the lookout arrive in TakeDamage, and
 * a fatal one leads to Failure after a delay. Delayed work holds handles and tests them, since its
 * objects may be gone by then.
 */
#include "src/modes/shooting/sniper/PlayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/TagManager.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/shared/Mine.h"
#include "src/modes/shooting/sniper/Animal.h"
#include "src/modes/shooting/sniper/CameraShake.h"
#include "src/modes/shooting/sniper/Constants.h"
#include "src/modes/shooting/sniper/FXManager.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/SoundManager.h"
#include "src/modes/shooting/sniper/VictoryCinematic.h"
#include "src/modes/shooting/sniper/WeaponUI.h"
#include "src/modes/shooting/sniper/screens/PanelGame.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shop/trial/CreatureTrial.h"

namespace Longsight {

namespace {
constexpr int kQuestSnipeModeKill = 105;
constexpr int kHitVibrationMs = 300;
constexpr float kScopeOutDelay = 0.1f;
constexpr float kAfterShotDelay = 0.01f;
constexpr float kEffectSeconds = 2;

// Searches depth first, each child before its own children, and returns the first match. The
// root's own name is not tested.
engine::Transform* FindDescendant(engine::Transform& root, const std::string& name) {
  for (int i = 0; i < root.childCount(); ++i) {
    engine::Transform* child = root.GetChild(i);
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

GameManager* Game() {
  return GameManager::Instance();
}
PanelGame* Hud() {
  MasterManager* hub = MasterManager::Instance();
  return hub ? hub->panelGame.get() : nullptr;
}
SoundManager* Sound() {
  return SoundManager::SharedManager();
}
void Show(const PlayerController::ObjectRef& ref, bool shown) {
  if (auto* obj = ref.get()) obj->SetActive(shown);
}
// After `seconds` of game time, unless the player is gone by then.
void After(PlayerController& player, float seconds, std::function<void(PlayerController&)> fn) {
  // The handle, delay and callable are passed as parameters, not captured: a coroutine copies its
  // parameters into its frame, while the lambda object itself is gone when this statement ends.
  player.StartCoroutine([](engine::Handle<PlayerController> self, float s,
                           std::function<void(PlayerController&)> f) -> engine::Routine {
    co_await engine::WaitForSeconds(s);
    if (self) f(*self);
  }(player.handle<PlayerController>(), seconds, std::move(fn)));
}
}  // namespace

void PlayerController::Start() {
  if (WeaponUI* ui = WeaponUI::Instance()) {
    weaponUI = ui->handle<WeaponUI>();
    ui->_playerController = handle<PlayerController>();
    // Each HUD callback holds a handle to the player and does nothing once the player is gone, so
    // the slider and button listeners can stay attached after OnDestroy.
    ui->ScopedInaction.push_back([self = handle<PlayerController>()] {
      if (self) self->ScopedIn();
    });
    ui->cancelFireAction.push_back([self = handle<PlayerController>()] {
      if (self) self->CancelFire();
    });
    if (auto* slider = ui->zoomSlider.get())
      slider->onValueChanged.AddListener([self = handle<PlayerController>()](float value) {
        if (self) self->ZoomIn(value);
      });
    if (auto* shoot = ui->btnShoot.get())
      shoot->onClick.AddListener([self = handle<PlayerController>()] {
        if (self) self->Shoot();
      });
    subscribed_ = true;
  }
  // An effect already set on the player wins over the HUD's. This has to come before
  // SetNightVision, which does nothing without an effect.
  if (!NVeffect)
    if (WeaponUI* ui = weaponUI.get()) NVeffect = ui->NVeffect;
  SetNightVision(false);
  LoadPlayer();
  BombRewardSetActive(true);
}

void PlayerController::SetNightVision(bool on) {
  // With nvIsOnSettings off, the effect is left as it is, so a call with false does not hide it
  // either.
  if (auto* effect = NVeffect.get(); effect && nvIsOnSettings) effect->SetActive(on);
}

void PlayerController::OnDestroy() {
  // Both lists are emptied whole, and only when Start got as far as adding to them.
  if (WeaponUI* ui = weaponUI.get(); ui && subscribed_) {
    ui->ScopedInaction.clear();
    ui->cancelFireAction.clear();
  }
}

engine::Camera* PlayerController::camera() const {
  return mainCamera ? mainCamera->GetComponent<engine::Camera>() : nullptr;
}

void PlayerController::LoadPlayer() {
  if (playerGameobject) engine::GameObject::Destroy(*playerGameobject);
  const CreatureTrial::Load load = CreatureTrial::TakeLoadedCreature();
  const bool trialLoad = load.trial;
  productInfo = DBProductInfo::GetProductInfo(load.creatureId);
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  // A trial's model is the trial creature itself (the stored trial id), never the selection.
  engine::GameObject* model = trialLoad
                                  ? &models.GetAnimObject(productInfo->productid, 1, false, nullptr)
                                  : models.GetRunningAnimObject(false);
  // Outside a trial the selection may yield no model; the creature in productInfo is built in its
  // place.
  if (!model) model = &models.GetAnimObject(productInfo->productid, 1, false, nullptr);
  if (playerHolder) model->transform().SetParent(&playerHolder->transform(), false);
  // The model was attached without keeping its world place, and zeroing the local values seats it
  // exactly on the holder's origin.
  model->transform().setLocalPosition({0, 0, 0});
  model->transform().setLocalRotation(engine::Quaternion::identity());
  playerGameobject = model->handle<engine::GameObject>();
  // The model's own FirePoint wins over one already set. Only when there is neither is one made,
  // 0.3 up and 1.5 along z from the model's origin.
  if (engine::Transform* muzzle = FindDescendant(model->transform(), "FirePoint")) {
    firePoint = muzzle->handle<engine::Transform>();
  } else if (!firePoint) {
    engine::GameObject& muzzle = engine::GameObject::Create("FirePoint", &model->transform());
    muzzle.transform().setLocalPosition({0, 0.3f, 1.5f});
    firePoint = muzzle.transform().handle<engine::Transform>();
  }
  scope_.Reset();
  ScopedOut();
}

void PlayerController::Update() {
  GameManager* game = Game();
  if (!game) return;
  // The first frame after a win starts the lookout's victory cinematic.
  if (game->isGameOver() && !game->isLevelFailed() && !game->playVictoryCinematics() &&
      game->isGameStarted()) {
    VictoryCinematics();
    return;
  }
  ReadTouch();
}

void PlayerController::ReadTouch() {
  GameManager* game = Game();
  const auto& input = engine::Process::Current().Get<engine::Input>();
  const WeaponUI* ui = weaponUI.get();
  if (!ScopeHold::InputLive(game->isGameStarted(), game->isGameOver(), ui && ui->isOnSlider,
                            input.touchCount()))
    return;
  const engine::Touch& touch = input.GetTouch(0);
  // A touch that began on the HUD stays the HUD's until it ends or is cancelled, even if the
  // finger slides off the button, so a drag on the slider cannot turn the aim.
  if (touchOnUi_ && touch.phase != engine::TouchPhase::Began) {
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
      touchOnUi_ = false;
    return;
  }
  const float dt = engine::Process::Current().clock().deltaTime();
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      // A press on the HUD (its buttons, the slider) is the HUD's, not the lookout's.
      touchOnUi_ = engine::Process::Current().Get<engine::EventSystem>().RaycastUi(
                       touch.position) != nullptr;
      if (touchOnUi_) return;
      scope_.TouchBegan(touch.position);
      if (WeaponUI* w = weaponUI.get()) w->DeactiveScopedBtn();
      break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      // The label is worked out before this frame's movement is applied, so it follows the aim the
      // camera had at the end of the last step.
      UpdateAimLabel();
      scope_.TouchHeld(touch.position, dt);
      ApplyAim();
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: {
      const ScopeAction action = scope_.TouchEnded(TagManager::GetPlayerControllerScope());
      // Fire and Cancel take the same way out: ScopedOut asks scope_.cancelFire() itself to tell a
      // shot from a cancel.
      if (action == ScopeAction::Fire || action == ScopeAction::Cancel) {
        ScopedOut();
      } else if (action == ScopeAction::OpenZoom) {
        // The scope stays open here and only the field of view moves on, so no shot is fired on
        // this release.
        if (WeaponUI* w = weaponUI.get()) w->ActivateScopedZoom(true);
        TweenFov(scopedInZoomedFOV, false);
      }
      if (WeaponUI* w = weaponUI.get()) w->NormalScopedBtn();
      break;
    }
  }
}

void PlayerController::ApplyAim() {
  // The aim is split in two: pitch goes on the camera in local space, yaw on the whole lookout in
  // world space. Each write sets its other two axes to 0, so any tilt put on either transform
  // elsewhere is lost.
  if (mainCamera) mainCamera->transform().setLocalEulerAngles({scope_.rotX(), 0, 0});
  transform().setEulerAngles({0, scope_.rotY(), 0});
}

Animal* PlayerController::AimedAnimal() const {
  const engine::Camera* cam = camera();
  if (!cam) return nullptr;
  const engine::Transform& t = cam->transform();
  // This is the same ray Fire casts, so the labelled creature is the one a shot would meet. The
  // parent search lets a collider on any body part stand for its creature.
  const auto hit = engine::Physics::Raycast(t.position(), t.forward(), ShotOutcome::kRayLength);
  return hit && hit->collider ? hit->collider->gameObject().GetComponentInParent<Animal>()
                              : nullptr;
}

void PlayerController::UpdateAimLabel() {
  Animal* aimed = AimedAnimal();
  // Only a creature shows a label; the last one's goes when the aim moves off it.
  if (Animal* last = aimedLast_.get(); last && last != aimed) last->ShowLabel(false);
  if (aimed) aimed->ShowLabel(true);
  // Kept as a handle, so a creature destroyed while aimed at reads as null at the next update.
  aimedLast_ = aimed ? aimed->handle<Animal>() : engine::Handle<Animal>{};
}

void PlayerController::TweenFov(float to, bool clearZoom) {
  engine::Camera* cam = camera();
  if (!cam) return;
  auto ref = cam->handle<engine::Camera>();
  // Ends the field of view tween still running on this camera; SetTarget below ties each new one
  // to it. Without this, a quick scope in and out would leave two tweens writing the same value.
  engine::DOKill(*cam);
  engine::DOValue(cam->fieldOfView, to, kFovSeconds,
                  [ref](float v) {
                    if (ref) ref->fieldOfView = v;
                  })
      .SetTarget(*cam)
      .OnComplete([self = handle<PlayerController>(), clearZoom] {
        // Only ScopedOut asks for this, so scope_ hears that scoping out is finished when the view
        // is back at normalFOV, not when the player lets go.
        if (self && clearZoom) self->scope_.ScopeOutFinished();
      });
}

void PlayerController::ShowModel(bool shown) {
  Show(playerGameobject, shown);
}

void PlayerController::ScopedIn() {
  BombRewardSetActive(false);
  scope_.ScopedIn();
  ShowModel(false);
  TweenFov(scopedInFOV, false);
  Show(playerCamera, false);
  const MasterManager* hub = MasterManager::Instance();
  // The effect comes on only in a night mission; ScopedOut turns it off again whatever the
  // mission.
  if (hub && hub->isNightModeEnable) SetNightVision(true);
}

void PlayerController::CancelFire() {
  // The scope must be told first: ScopedOut reads the cancel mark, and without it a running game
  // would go on to Fire.
  scope_.CancelFire();
  ScopedOut();
}

void PlayerController::Shoot() {
  // The scope may refuse the button, and then nothing is fired; the scope button goes back to
  // normal either way.
  if (scope_.Shoot() == ScopeAction::Fire) ScopedOut();
  if (WeaponUI* w = weaponUI.get()) w->NormalScopedBtn();
}

void PlayerController::ZoomIn(float value) {
  if (!scope_.isScopedIn()) return;
  if (auto* sound = Sound()) sound->PlaySFX(sound->zoomBar);
  // The slider's value is used as the field of view itself, with no clamp here, so the slider's
  // own range sets the zoom limits.
  if (engine::Camera* cam = camera()) cam->fieldOfView = value;
}

void PlayerController::ScopedOut() {
  SetNightVision(false);
  ShowModel(true);
  TweenFov(normalFOV, true);
  GameManager* game = Game();
  // Lowering the scope in a running game is a shot unless it was cancelled. A cancel, a missing
  // game, or one that has ended or not begun only brings the normal view back after kScopeOutDelay
  // and never reaches Fire. The null test must stay ahead of the two game queries.
  if (scope_.cancelFire() || !game || game->isGameOver() || !game->isGameStarted()) {
    After(*this, kScopeOutDelay, [](PlayerController& p) {
      if (WeaponUI* w = p.weaponUI.get()) w->ScopedOut(false);
      Show(p.playerCamera, true);
    });
    return;
  }
  Fire();
}

engine::Vector3 PlayerController::MuzzlePosition() const {
  return firePoint ? firePoint->position() : transform().position();
}

void PlayerController::Fire() {
  // The bullet count is updated before the ray is cast, so hits and misses go through it alike.
  if (PanelGame* hud = Hud()) hud->UpdateBulletQuantity();
  engine::Camera* cam = camera();
  if (!cam) return;
  const engine::Transform& t = cam->transform();
  const auto hit = engine::Physics::Raycast(t.position(), t.forward(), ShotOutcome::kRayLength);
  Mine* mine = nullptr;
  Animal* animal = nullptr;
  ShotHit kind = ShotHit::Nothing;
  if (hit && hit->collider) {
    engine::GameObject& obj = hit->collider->gameObject();
    // A mine needs the tag on the collider that was hit as well as a Mine on it or above it, while
    // a creature is found from any of its colliders. If both were found, the mine would win in the
    // line for kind.
    mine = obj.tag() == "Mine" ? obj.GetComponentInParent<Mine>() : nullptr;
    animal = obj.GetComponentInParent<Animal>();
    kind = mine ? ShotHit::Mine : animal ? ShotHit::Creature : ShotHit::Scenery;
  }
  // The code below reads hit->point, so ShotHit::Nothing has to resolve to Miss.
  if (ShotOutcome::Resolve(kind) == ShotKind::Miss) {
    Miss();
    return;
  }
  if (kind == ShotHit::Creature) {
    SniperContext::Current().sniperServices().CheckQuestCompletion(kQuestSnipeModeKill, 1);
    engine::Process::Current().platform().Vibrate(kHitVibrationMs);
    // The bullet flies to a fixed point, so the creature is stopped now; if it moved on, the
    // bullet would arrive where it no longer is.
    animal->StopMovement();
  }
  // The tag is read from the collider itself and not from its parents, so the same creature gives
  // a head shot or a body shot depending on which collider the ray met.
  const bool head = kind == ShotHit::Creature && hit->collider->gameObject().tag() == "PlayerShark";
  SlowMotionShot(hit->point, kind == ShotHit::Creature ? animal : nullptr,
                 kind == ShotHit::Mine ? mine : nullptr, head);
  // The wait runs in game time, and SlowMotionShot has already changed the time scale, so it lasts
  // longer in real time whenever that scale is below 1.
  After(*this, kAfterShotDelay, [](PlayerController& p) {
    if (WeaponUI* w = p.weaponUI.get()) w->ScopedOut(true);
    Show(p.playerCamera, true);
  });
}

void PlayerController::Miss() {
  if (auto* sound = Sound()) sound->PlaySFX(sound->missShot);
  // Fire returns early when there is no camera, so cam can be used here without a test.
  engine::Camera* cam = camera();
  const std::string weapon = productInfo ? productInfo->weapon.value_or("101") : "101";
  engine::GameObject& bullet = FXManager::Bullet(weapon, cam->transform(), true);
  engine::DOMove(bullet.transform(), cam->transform().forward() * ShotOutcome::kMissFlightDistance,
                 ShotOutcome::kMissFlightSeconds);
  // This bullet is not kept in bullet_, so CompleteShot never sees it and the timer is what
  // removes it.
  FXManager::DestroyAfter(bullet, kEffectSeconds);
  if (firePoint)
    if (engine::GameObject* flash =
            FXManager::Spawn(FXManager::Effect::Fire, MuzzlePosition(), kEffectSeconds))
      flash->transform().setLocalScale(engine::Vector3::one() * 0.2f);
  if (WeaponUI* w = weaponUI.get()) w->ScopedOut(false);
  if (MasterManager* hub = MasterManager::Instance()) hub->OnPlayerMiss();
  // A miss has no slow motion and does not pass through CompleteShot, so it brings back the
  // crosshair and bomb button itself.
  if (WeaponUI* w = weaponUI.get()) w->CrossHairSetActive(true);
  BombRewardSetActive(true);
}

// At most one of animal and mine is set, and a null mine selects the ending for creatures. The
// time scale, camera, caustic and HUD switched here outlast the call, so each ending must set the
// scale back to 1, show the caustic and call CompleteShot; an ending that skipped these would
// leave the game slowed and the main camera off.
void PlayerController::SlowMotionShot(const engine::Vector3& point, Animal* animal, Mine* mine,
                                      bool headShot) {
  shotInFlight_ = true;
  Show(caustic, false);
  if (WeaponUI* w = weaponUI.get()) {
    w->btnScopeSetactive(false);
    w->CrossHairSetActive(false);
  }
  const std::string weapon = productInfo ? productInfo->weapon.value_or("101") : "101";
  const bool hideMuzzle = weapon == "104" || weapon == "105";
  // Only the muzzle object is hidden; its transform still gives the bullet its starting place.
  // CompleteShot shows it again for every weapon.
  if (hideMuzzle && firePoint) firePoint->gameObject().SetActive(false);
  engine::GameObject& bullet =
      FXManager::Bullet(weapon, firePoint ? *firePoint.get() : transform(), false);
  bullet.transform().setRotation(engine::Quaternion::identity());
  // Kept so that CompleteShot can destroy the bullet once the shot has landed.
  bullet_ = bullet.handle<engine::GameObject>();
  CameraShake::Shake({2.5f, 4, 0.1f, 0.5f});
  if (auto* sound = Sound()) sound->PlayBulletSound(weapon);
  bullet.transform().LookAt(point);
  if (engine::Camera* cam = camera()) cam->enabled = false;
  FXManager::Spawn(FXManager::Effect::Fire, MuzzlePosition(), kEffectSeconds);
  engine::Process::Current().clock().setTimeScale(ShotOutcome::kSlowMotionScale);
  auto self = handle<PlayerController>();
  auto target = animal ? animal->handle<Animal>() : engine::Handle<Animal>{};
  engine::Sequence sequence = engine::DOTween::Sequence();
  sequence.AppendInterval(ShotOutcome::kFlightPause);
  sequence.Append(engine::DOMove(bullet.transform(), point, ShotOutcome::kFlightSeconds));
  if (!mine) {
    // The creature is held by handle because it may be destroyed during the flight; the hit text,
    // effects and clean-up still run then, and only the damage is left out.
    sequence.OnComplete([self, target, point, headShot] {
      if (!self) return;
      Show(self->caustic, true);
      const std::string key = ShotOutcome::HitTextKey(headShot);
      if (PanelGame* hud = Hud())
        hud->ShowTextFirePopUp(LocalizationManager::GetInstance().getLocalizedString(key));
      if (headShot)
        if (auto* sound = Sound()) sound->PlaySFX(sound->headShot);
      FXManager::Spawn(FXManager::Effect::Fire, point, kEffectSeconds);
      // Damage comes before CompleteShot, which asks whether the game is over and must already see
      // an end that this hit brings about.
      if (Animal* a = target.get()) a->TakeDamage(ShotOutcome::kHitDamage);
      engine::Process::Current().clock().setTimeScale(1);
      if (auto* sound = Sound()) sound->PlayRandomKill();
      self->CompleteShot();
    });
    return;
  }
  auto mineRef = mine->handle<Mine>();
  // A mine goes off after its own delay, kMineDetonation, and not when the bullet's tween
  // completes; the sequence above still carries the bullet to the point meanwhile.
  StartCoroutine([](engine::Handle<PlayerController> me, engine::Handle<Mine> m,
                    engine::Vector3 p) -> engine::Routine {
    co_await engine::WaitForSeconds(ShotOutcome::kMineDetonation);
    if (!me) co_return;
    Show(me->caustic, true);
    if (Mine* target = m.get()) target->Detonate(true);
    FXManager::Spawn(FXManager::Effect::Fire, p, kEffectSeconds);
    engine::Process::Current().clock().setTimeScale(1);
    me->CompleteShot();
  }(self, mineRef, point));
}

void PlayerController::CompleteShot() {
  // The zero wait hands the clean-up to a coroutine, because the bullet destroyed here is the very
  // object whose tween may have just called this method.
  After(*this, 0, [](PlayerController& p) {
    if (p.bullet_) engine::GameObject::Destroy(*p.bullet_);
    p.bullet_ = {};
    p.shotInFlight_ = false;
    if (engine::Camera* cam = p.camera()) cam->enabled = true;
    GameManager* game = Game();
    // Without a game manager the attempt counts as still running and the controls return. After
    // the end of a game the crosshair, scope button and bomb button stay hidden, while the camera
    // comes back in both cases.
    const bool over = game && game->isGameOver();
    if (WeaponUI* w = p.weaponUI.get()) {
      w->CrossHairSetActive(!over);
      w->btnScopeSetactive(!over);
    }
    if (p.firePoint) p.firePoint->gameObject().SetActive(true);
    p.BombRewardSetActive(!over);
  });
}

void PlayerController::TakeDamage(float damageAmount) {
  GameManager* game = Game();
  if (!game) return;
  // PlayerHealth judges the hit from the game state; an ignored one leaves before the vibration,
  // health bar, shake and sound.
  const PlayerHealth::Damage damage = health_.TakeDamage(damageAmount, game->state());
  if (damage == PlayerHealth::Damage::Ignored) return;
  engine::Process::Current().platform().Vibrate(kHitVibrationMs);
  if (PanelGame* hud = Hud()) hud->UpdateHealthBar(health_.health());
  const bool killed = damage == PlayerHealth::Damage::Killed;
  if (killed) {
    if (PanelGame* hud = Hud()) hud->alertSound = false;
    if (scope_.isScopedIn()) {
      // A lookout killed while aiming must not fire: the cancel mark makes ScopedOut lower the
      // scope without a shot.
      scope_.CancelFire();
      ScopedOut();
    }
    if (auto* model = playerGameobject.get()) {
      for (auto* view : model->GetComponentsInChildren<engine::MeshView>())
        view->color = engine::Color::red();
      // Rolls the model half a turn over one second, leaving it upside down.
      engine::DOLocalRotate(model->transform(), {0, 0, 180}, 1);
    }
    FXManager::Spawn(FXManager::Effect::Death, transform().position(), 1.5f);
    if (auto* sound = Sound()) sound->PlayRandomKill();
    Show(playerCamera, false);
    // The failure panel waits so that the roll and death effect can be seen first; the feedback
    // below runs for a fatal hit too.
    StartCoroutine([](engine::Handle<PlayerController> self) -> engine::Routine {
      co_await engine::WaitForSeconds(PlayerHealth::kFailurePanelDelay);
      if (self) self->Failure();
    }(handle<PlayerController>()));
  }
  if (WeaponUI* w = weaponUI.get()) w->SetDamageMarker(true, 0);
  CameraShake::Shake({5.5f, 7.5f, 0.1f, 1});
  if (auto* sound = Sound()) sound->PlaySFX(sound->oppnentBullethit);
  if (auto* model = playerGameobject.get()) {
    engine::DOShakePosition(model->transform(), 1, 1, 10, 90, true);
    // The shorter shake, 0.2 s, also times the damage marker, which its completion hides. After a
    // fatal hit the weapon HUD goes at the same moment.
    engine::DOShakeScale(model->transform(), 0.2f, 1, 10, 90, true)
        .OnComplete([self = handle<PlayerController>(), killed] {
          if (!self) return;
          if (WeaponUI* w = self->weaponUI.get()) {
            w->SetDamageMarker(false, 0);
            if (killed) w->WeaponUISetActive(false);
          }
        });
  }
}

void PlayerController::Failure() {
  if (auto* sound = Sound()) sound->PlaySFX(sound->missionFailed);
  MasterManager* hub = MasterManager::Instance();
  if (hub && hub->panelGame) hub->panelGame->gameObject().SetActive(false);
  LevelManager* levels = hub ? hub->levelManager.get() : nullptr;
  if (levels) levels->LoadNormalMode();
  if (hub && hub->uiManager) hub->uiManager->OpenPanel(PrefabName::LevelFailed);
  if (playerGameobject) engine::GameObject::Destroy(*playerGameobject);
  // The handle is emptied by hand, so ShowModel and TakeDamage find no model from here on,
  // whenever the object itself is really removed.
  playerGameobject = {};
  if (levels) levels->ResetLevel();
  health_.AfterFailure();
}

void PlayerController::BombRewardSetActive(bool active) {
  // With the remote switch off, the button is neither shown nor hidden, so it keeps the state the
  // scene gave it.
  if (!TagManager::IsRewardBombEnabled() || !bombButton) return;
  bombButton->SetActive(active);
}

void PlayerController::VictoryCinematics() {
  VictoryCinematic::Play(*this);
}

}  // namespace Longsight
