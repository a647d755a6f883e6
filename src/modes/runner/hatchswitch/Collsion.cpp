/*
 * Runs the finale from the finish line to the result screen. FinishLine stops the steering and
 * starts two routines side by side: StopRountine sets up the camera and the tap call, while
 * TapFastOff closes the tapping and fires the shots. In between, Update drains the charge and Tap
 * raises it; the charge is kept in the UI's timerInitvalue. ShootBossRoutine then turns the final
 * charge into the boss's knock-back and brings up the result.
 */
#include "src/modes/runner/hatchswitch/Collsion.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/hatchswitch/Controller1.h"
#include "src/modes/runner/hatchswitch/GM.h"
#include "src/modes/runner/hatchswitch/SM.h"
#include "src/modes/runner/hatchswitch/screens/UI.h"
#include "src/modes/runner/shared/Controller.h"
#include "src/services/haptics/HapticController.h"

namespace Beatlaw {

namespace {
void SetActive(const engine::Handle<engine::Transform>& t, bool on) {
  if (t) t->gameObject().SetActive(on);
}
void SetActive(const engine::Handle<engine::GameObject>& obj, bool on) {
  if (obj) obj->SetActive(on);
}
void Trigger(const engine::Handle<engine::Transform>& model, const char* name) {
  if (!model) return;
  if (auto* anim = model->gameObject().GetComponentInChildren<engine::Animator>())
    anim->SetTrigger(name);
}
}  // namespace

// Each band includes its lower bound, so 0.2 is already "good" and 0.65 gives "awesome", 20.88 and
// 2 s. A negative charge is possible, since the last drain step in Update can go below zero.
Collsion::KnockBack Collsion::KnockBackFor(float c) {
  if (c < 0) return {"ok", -4.4f, 0.8f};
  if (c < 0.2f) return {"ok", -1.21f, 0.8f};
  if (c < 0.4f) return {"good", 5.86f, 1.3f};
  if (c < 0.6f) return {"nice", 13.33f, 1.5f};
  if (c < 0.8f) return {"awesome", 20.88f, 2.0f};
  return {"perfect", 28.72f, 2.8f};
}

Collsion* Collsion::Instance() {
  return core::SceneInstance<Collsion>::Get();
}

void Collsion::Awake() {
  core::SceneInstance<Collsion>::Set(*this);
  // The places the heroes return to at the finish, taken before the run moves them.
  if (Hero1) H1start = Hero1->localPosition();
  if (Hero2) H2Start = Hero2->localPosition();
}

void Collsion::OnDestroy() {
  core::SceneInstance<Collsion>::Clear(*this);
}

void Collsion::Shake(float strength) {
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.5f, strength, 10, 90, true);
}

void Collsion::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("FinishLine")) FinishLine();
}

void Collsion::FinishLine() {
  GM* gm = GM::Instance();
  // One finish per run, and none after the heroes died.
  if (finished_ || (gm && gm->GameOver)) return;
  finished_ = true;
  spdlog::info("[hatchswitch] finish line at {:.2f} s",
               engine::Process::Current().clock().unscaledTime());
  // Steering goes off before the heroes are moved back, or it could work against the tweens below.
  if (Hero1)
    if (auto* steer = Hero1->gameObject().GetComponent<Quakestride::Controller>())
      steer->setEnabled(false);
  if (Hero2)
    if (auto* steer = Hero2->gameObject().GetComponent<Controller1>()) steer->setEnabled(false);
  if (gm) gm->GameEnd = true;
  if (Hero1) engine::DOLocalMove(*Hero1, H1start, 0.3f);
  if (Hero2) engine::DOLocalMove(*Hero2, H2Start, 0.3f);
  engine::DOLocalRotate(transform(), {0, 0, 0}, 0.2f);
  engine::DOLocalMove(transform(), {0, 0.88f, 0}, 0.2f);
  if (Target) engine::DORotate(*Target, {0, 0, 0}, 0.2f);
  StartTapRoutine = true;
  // Both routines start now, so the tap time runs from the finish line and not from the moment the
  // tap call appears, about 1.1 s later.
  StopRountine();
  TapFastOff();
}

void Collsion::StopRountine() {
  StartCoroutine([](engine::Handle<Collsion> self) -> engine::Routine {
    GM* gm = GM::Instance();
    engine::Camera* camera = engine::Camera::main();
    if (gm && gm->FianlCamPos && camera) {
      engine::DOLocalMove(camera->transform(), gm->FianlCamPos->localPosition(), 1);
      engine::DOLocalRotate(camera->transform(), gm->FianlCamPos->localEulerAngles(), 1);
    }
    co_await engine::WaitForSeconds(1);
    if (!self) co_return;
    // Looked up again after each wait, since the scene's objects may have gone in the meantime.
    gm = GM::Instance();
    if (gm && gm->p) {
      gm->p->MaxSpeed = 0.3f;
      gm->p->speed = 0.3f;
    }
    SetActive(self->EvolveVFX1, true);
    SetActive(self->EvolveVFX2, true);
    co_await engine::WaitForSeconds(0.1f);
    if (!self) co_return;
    gm = GM::Instance();
    if (gm && gm->p) gm->p->setEnabled(false);
    SetActive(self->Sphere, true);
    SetActive(self->Sphere1, true);
    self->StartTapRoutine = true;
    SM::Play(&SM::End);
    if (UI* ui = UI::Instance()) ui->SetTapFast(true);
  }(handle<Collsion>()));
}

void Collsion::TapFastOff() {
  StartCoroutine([](engine::Handle<Collsion> self) -> engine::Routine {
    // kTapSeconds has to be longer than the 1.1 s StopRountine takes, or that routine would set
    // StartTapRoutine again after it is cleared here.
    co_await engine::WaitForSeconds(kTapSeconds);
    if (!self) co_return;
    self->StartTapRoutine = false;
    Trigger(self->Hero1Model, "Attack");
    Trigger(self->Hero2Model, "Attack");
    SetActive(self->Sphere, false);
    SetActive(self->Sphere1, false);
    co_await engine::WaitForSeconds(0.1f);
    if (!self) co_return;
    self->FinalShoot();
    co_await engine::WaitForSeconds(0.3f);
    if (UI* ui = UI::Instance()) ui->SetTapFast(false);
    co_await engine::WaitForSeconds(0.3f);
    // Once the knock-back has begun, ShootBossRoutine moves the camera, and a second move from
    // here would compete with it.
    if (!self || self->bossRoutines > 0) co_return;
    if (engine::Camera* camera = engine::Camera::main()) {
      if (auto* anim = camera->gameObject().GetComponent<engine::Animator>())
        anim->setEnabled(true);
      engine::DOLocalMoveZ(camera->transform(), -5.8f, 0.3f);
    }
  }(handle<Collsion>()));
}

void Collsion::Update() {
  if (!StartTapRoutine) return;
  UI* ui = UI::Instance();
  if (!ui) return;
  if (engine::Process::Current().Get<engine::Input>().GetMouseButtonDown(0)) Tap();
  const float dt = engine::Process::Current().clock().deltaTime();
  if (ui->timerInitvalue > 0) ui->timerInitvalue -= kDrainPerSecond * dt;
  ui->SetCharge(ui->timerInitvalue);
}

bool Collsion::Tap() {
  UI* ui = UI::Instance();
  // A tap is accepted while the charge is below 1, so the last one may carry it past 1; that still
  // falls in the "perfect" band.
  if (!StartTapRoutine || !ui || ui->timerInitvalue >= 1) return false;
  ui->timerInitvalue += kTapStep;
  Tovrik::HapticController::PlayTapHaptic(ui->timerInitvalue);
  for (const auto& sphere : {Sphere, Sphere1}) {
    if (!sphere) continue;
    // Later taps grow the spheres more: a charge of 0.5 adds 0.1 to each axis, 0.9 adds 0.18.
    const float grow = ui->timerInitvalue / 5;
    engine::DOScale(*sphere, sphere->localScale() + engine::Vector3{grow, grow, grow}, 0.1f);
  }
  ui->SetCharge(ui->timerInitvalue);
  engine::Camera* camera = engine::Camera::main();
  if (camera) {
    Shake(0.2f);
    engine::DOFloat(
        *camera, [h = camera->handle<engine::Camera>()] { return h ? h->fieldOfView : 60.0f; },
        [h = camera->handle<engine::Camera>()](float v) {
          if (h) h->fieldOfView = v;
        },
        60, 2);
  }
  return true;
}

void Collsion::FinalShoot() {
  const auto make = [this](const std::function<engine::GameObject&()>& shot,
                           const engine::Handle<engine::Transform>& muzzle) {
    if (!shot || !muzzle) return;
    engine::GameObject& made = shot();
    made.transform().setPosition(muzzle->position());
    made.transform().setRotation(engine::Quaternion::identity());
    // Both shots take their size from Sphere, which the taps have grown: a scale of 3 gives 0.3.
    // Hiding the sphere beforehand does not change its scale.
    const float size = Sphere ? Sphere->localScale().x / 10 : 0.1f;
    made.transform().setLocalScale({size, size, size});
  };
  make(FinalShootProjectile, ShootPos);
  make(FinalShootProjectile1, ShootPos1);
}

void Collsion::ShootBossRoutine() {
  // The knock-back runs once: a second shot arriving changes nothing.
  if (bossRoutines > 0 || !Boss1) return;
  ++bossRoutines;
  engine::Camera* camera = engine::Camera::main();
  if (camera) {
    // As a child of the boss, the camera is carried along by the knock-back.
    camera->transform().SetParent(&Boss1->transform(), true);
    engine::DOLocalMove(camera->transform(), {1.83f, 1.84f, -7.12f}, 0.3f);
    engine::DOLocalRotate(camera->transform(), {14.21f, -18.791f, 1.535f}, 0.3f);
  }
  StartCoroutine([](engine::Handle<Collsion> self) -> engine::Routine {
    co_await engine::NextFrame();
    if (!self) co_return;
    self->KnockBackNow();
    // Counted from the start of the push, whose longest version lasts 2.8 s; a shorter wait would
    // show the result while the boss is still moving.
    co_await engine::WaitForSeconds(kResultAfter);
    if (UI* ui = UI::Instance()) ui->ShowComplete();
  }(handle<Collsion>()));
}

void Collsion::KnockBackNow() {
  if (!Boss1) return;
  UI* ui = UI::Instance();
  // TapFastOff has cleared StartTapRoutine before it fires, so Update no longer drains and this is
  // the charge left when tapping closed.
  const float charge = ui ? ui->timerInitvalue : 0;
  const KnockBack knock = KnockBackFor(charge);
  lastWord = knock.word;
  DistanceZ = knock.DistanceZ;
  engine::Transform& boss = Boss1->transform();
  engine::Transform* model = boss.childCount() > 0 ? boss.children()[0] : nullptr;
  if (model)
    if (auto* anim = model->gameObject().GetComponent<engine::Animator>()) anim->SetTrigger("Hit");
  spdlog::info("[hatchswitch] {}", knock.word);
  // DistanceZ is the local z the boss ends at, not a length added to its current position.
  engine::DOLocalMoveZ(boss, DistanceZ, knock.seconds)
      .SetEase(ease)
      .SetTarget(boss)
      .OnComplete(
          [m = model ? model->handle<engine::Transform>() : engine::Handle<engine::Transform>()] {
            if (m)
              if (auto* anim = m->gameObject().GetComponent<engine::Animator>())
                anim->SetTrigger("Death");
          });
}

}  // namespace Beatlaw
