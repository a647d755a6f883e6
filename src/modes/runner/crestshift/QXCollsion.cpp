/*
 * Sorts the creature's contacts by tag and lets its current form decide the outcome. A gate
 * changes the form through Gate, EvolveSystem and TakeForm, and later obstacles read it from
 * _etype. Finish slows time and opens the tap meter, which Update then feeds each frame;
 * BossContact restores the time, turns the meter's fill into the boss's wall limit and hangs the
 * boss on the creature. A failure takes one of two ways: InstantFail stops the mover and fails the
 * level directly, DeathRoutine goes through the manager's warning.
 */
#include "src/modes/runner/crestshift/QXCollsion.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/crestshift/QXBoss.h"
#include "src/modes/runner/crestshift/QXController.h"
#include "src/modes/runner/crestshift/QXEnemy.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/QXGates.h"
#include "src/modes/runner/crestshift/QXGoForward.h"
#include "src/modes/runner/crestshift/QXRock.h"
#include "src/modes/runner/crestshift/QXSoundManager.h"
#include "src/modes/runner/crestshift/screens/QXUiManager.h"

namespace Quakestride {

namespace {

constexpr float kNormalStep = 0.02f;
constexpr float kSlowScale = 0.2f;
// How high the camera rises over the creature after a level-up gate.
constexpr float kLevelUpCamHeight = 9;

// The physics step is scaled along with time: at 0.2 it is 0.004 s of game time, which keeps 50
// steps per real second. Left at 0.02 s, physics would run at 10 steps per real second and look
// jerky.
void SetTimeScale(float scale) {
  auto& clock = engine::Process::Current().clock();
  clock.setTimeScale(scale);
  clock.setFixedDeltaTime(scale * kNormalStep);
}

void Shake() {
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.2f, 3, 10, 90);
}

// An index outside the children is ignored, so callers need not check that the child exists.
void ShowChild(engine::Transform& t, int i, bool shown) {
  if (i >= 0 && i < t.childCount())
    t.children()[static_cast<std::size_t>(i)]->gameObject().SetActive(shown);
}

}  // namespace

// A fill of 0.3 gives 7 walls, 0.7 gives 10 and 0.95 gives 17.
int QXCollsion::WallLimitFor(float fill, int current) {
  if (fill < 0.5f) return 7;
  if (fill > 0.5f && fill < 0.9f) return 10;
  if (fill >= 0.9f) return 17;
  return current;
}

QXGameManager* QXCollsion::Manager() const {
  return QXGameManager::Instance();
}

// Null when index, which a gate sets from its own model number, lies outside the model list.
engine::GameObject* QXCollsion::CurrentModel() const {
  if (index < 0 || index >= static_cast<int>(EvolveModels.size())) return nullptr;
  return EvolveModels[static_cast<std::size_t>(index)].get();
}

void QXCollsion::Start() {
  const int models = static_cast<int>(EvolveModels.size());
  if (_defaultIndex >= 0 && _defaultIndex < models) {
    engine::GameObject& model = *EvolveModels[static_cast<std::size_t>(_defaultIndex)];
    model.SetActive(true);
    // The pick is drawn from at most the first three children, but the loop below runs over all of
    // them, so that any further ones are hidden too.
    const int variants = std::min(3, model.transform().childCount());
    if (variants > 0) {
      const int pick = engine::Process::Current().random().Range(0, variants);
      for (int i = 0; i < model.transform().childCount(); ++i)
        ShowChild(model.transform(), i, i == pick);
    }
    index = _defaultIndex;
  }
  if (auto* mover = gameObject().GetComponentInParent<QXGoForward>())
    _goforwardScript = mover->handle<QXGoForward>();
  if (auto* steering = gameObject().GetComponent<QXController>())
    c = steering->handle<QXController>();
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
    _rb = body->handle<engine::Rigidbody>();
  Startpos = transform().localPosition();
  // The listener's number is kept because OnDestroy needs it to take the listener off a manager
  // that is still there.
  if (QXGameManager* manager = Manager())
    failListener_ =
        manager->OnLevelFailEvent.AddListener([] { QXSoundManager::Play(&QXSoundManager::Death); });
}

void QXCollsion::OnDestroy() {
  if (QXGameManager* manager = Manager()) manager->OnLevelFailEvent.RemoveListener(failListener_);
}

void QXCollsion::Update() {
  if (!StartTapRoutine) return;
  const auto& input = engine::Process::Current().Get<engine::Input>();
  const bool pressed = input.GetMouseButtonDown(0) || input.GetKey(engine::KeyCode::Space);
  // Unscaled time, because the meter runs while the finish has slowed the game to 0.2; scaled time
  // would drain it five times too slowly.
  TapMeterFrame(pressed, engine::Process::Current().clock().unscaledDeltaTime());
}

void QXCollsion::TapMeterFrame(bool pressed, float unscaledDt) {
  QXUiManager* ui = QXUiManager::Instance();
  if (!ui) return;
  // A press counts while the value is below 1, so it can step slightly past: 0.95 becomes 1.05. At
  // the default rates a drain of 0.5 per second is balanced by five presses of 0.1 per second.
  if (pressed && ui->timerInitvalue < 1) {
    ui->timerInitvalue += _userTapIncrement;
    QXSoundManager::Play(&QXSoundManager::Tap);
  }
  if (ui->timerInitvalue > 0) ui->timerInitvalue -= _tapDecrement * unscaledDt;
  ui->ShowTimer();
}

void QXCollsion::DeathRoutine(float time) {
  // The creature is held by handle and tested after the wait, as it may have been destroyed
  // meanwhile.
  StartCoroutine([](engine::Handle<QXCollsion> self, float wait) -> engine::Routine {
    co_await engine::WaitForSeconds(wait);
    if (!self) co_return;
    if (QXGameManager* manager = self->Manager()) manager->ShowWarning();
  }(handle<QXCollsion>(), time));
}

void QXCollsion::InstantFail() {
  QXGameManager* manager = Manager();
  // Once the level has ended, a further obstacle must not fail it again.
  if (!manager || manager->ended()) return;
  if (_goforwardScript) _goforwardScript->SpeedZero();
  manager->LevelFail();
}

// A pulse, not growth: with 0.5, a scale of 1 goes to 1.5 in 0.1 s and back to 1 in 0.05 s. The
// scale to return to is copied into the callback, which runs after this method has returned.
void QXCollsion::ScaleNormal(float ammount) {
  const engine::Vector3 before = transform().localScale();
  const engine::Vector3 up = before + engine::Vector3{ammount, ammount, ammount};
  engine::DOScale(transform(), up, 0.1f)
      .SetEase(engine::Ease::InBounce)
      .SetTarget(transform())
      .OnComplete([h = transform().handle<engine::Transform>(), before] {
        if (h) engine::DOScale(*h, before, 0.05f).SetTarget(*h);
      });
}

void QXCollsion::EvolveSystem(int model, int child) {
  ScaleNormal(0.5f);
  // All models are hidden before the range check, so a number outside the list leaves the creature
  // with no model shown.
  for (auto& m : EvolveModels)
    if (m) m->SetActive(false);
  if (model < 0 || model >= static_cast<int>(EvolveModels.size())) return;
  engine::GameObject& shown = *EvolveModels[static_cast<std::size_t>(model)];
  shown.SetActive(true);
  for (int i = 0; i < shown.transform().childCount(); ++i)
    ShowChild(shown.transform(), i, i == child);
}

void QXCollsion::SetKinematic(bool kinematic) {
  if (_rb) _rb->setIsKinematic(kinematic);
}

void QXCollsion::TakeForm(QXEType form, QXERoadType road) {
  // The form is stored before the events below are raised, so a listener that reads it finds the
  // new one.
  _etype = form;
  switch (form) {
    case QXEType::Default:
      SetKinematic(false);
      break;
    case QXEType::Aqua:
      SetKinematic(false);
      // The listeners hear of the swimmer form even when it was taken on land and the death
      // follows.
      OnFishGateCollsion.Invoke();
      // A swimmer taken on land does not live.
      if (road == QXERoadType::Land) DeathRoutine(0);
      break;
    case QXEType::Bird:
      // Bird and Rock make the body kinematic, so gravity and contact forces no longer move it;
      // Default, Aqua and climber give it back to physics.
      SetKinematic(true);
      OnFlyGateCollsion.Invoke();
      break;
    case QXEType::climber:
      SetKinematic(false);
      QXSoundManager::Play(&QXSoundManager::ClimbSound);
      break;
    case QXEType::Rock:
      SetKinematic(true);
      break;
    case QXEType::Obsticle:
      // This form raises the same event as Bird but leaves the body's kinematic state as the last
      // form set it.
      OnFlyGateCollsion.Invoke();
      break;
  }
}

void QXCollsion::Gate(QXGates& gate) {
  // Both gates of a pair may be met in one step: the first one counts.
  if (gate.PairTaken()) return;
  QXSoundManager::Play(&QXSoundManager::PlusGlass);
  // Has to follow the model shown, because Climb turns the model that CurrentModel finds by this
  // index.
  index = gate.SelectedModelNo;
  EvolveSystem(gate.SelectedModelNo, gate.SelectedChildNo);
  gate.Collided();
  TakeForm(gate.GateType, gate.RoadType);
}

void QXCollsion::Obstacle(engine::Collider& other, bool survives, bool instant) {
  if (survives) return;
  if (instant)
    InstantFail();
  else
    DeathRoutine(0);
  (void)other;
}

// Starts a climb or ends it. The model alone is tilted, to 90 degrees going up and back to 0
// after, while the creature's own transform keeps its rotation. The body is made kinematic in both
// cases.
void QXCollsion::Climb(bool up) {
  if (_goforwardScript) _goforwardScript->GoUp = up;
  SetKinematic(true);
  if (engine::GameObject* model = CurrentModel())
    engine::DOLocalRotate(model->transform(), {0, 0, up ? 90.0f : 0.0f}, 0.3f);
}

void QXCollsion::Ramp(engine::Collider& ramp) {
  ramp.setEnabled(false);
  auto* own = gameObject().GetComponent<engine::Collider>();
  if (own) own->setEnabled(false);
  if (Index < 0 || Index >= static_cast<int>(EvolveModels.size()) ||
      EvolveModels[static_cast<std::size_t>(Index)]->transform().childCount() == 0) {
    // Without a model to hop there is no tween to turn the collider on again, so it is done here;
    // otherwise the creature would stay untouchable.
    if (own) own->setEnabled(true);
    return;
  }
  // One hop of the model over 0.6 s, then the creature can be touched again.
  engine::Transform& hop =
      *EvolveModels[static_cast<std::size_t>(Index)]->transform().children()[0];
  // Up to 3.05 and back to 0. Easing out on the way up and in on the way down slows the model at
  // the top, as in a thrown arc.
  engine::DOLocalMoveY(hop, 0.3f + 2.75f, 0.3f)
      .SetEase(engine::Ease::OutQuad)
      .SetTarget(hop)
      .OnComplete([h = hop.handle<engine::Transform>(),
                   c = own ? own->handle<engine::Collider>() : engine::Handle<engine::Collider>()] {
        if (!h) return;
        engine::DOLocalMoveY(*h, 0, 0.3f)
            .SetEase(engine::Ease::InQuad)
            .SetTarget(*h)
            .OnComplete([c] {
              if (c) c->setEnabled(true);
            });
      });
}

void QXCollsion::OnTriggerEnter(engine::Collider& other) {
  QXGameManager* manager = Manager();
  // Contacts are dropped after a failure, but not merely because the level has ended; InstantFail,
  // Finish and BossContact test ended() themselves.
  if (!manager || manager->failed()) return;
  engine::GameObject& obj = other.gameObject();
  const std::string& tag = obj.tag();
  if (tag == "Trap") {
    // A collider that has done its work is turned off here and in several branches below, so that
    // the same object does not act twice.
    other.setEnabled(false);
    DeathRoutine(0);
  } else if (tag == "Spike") {
    Obstacle(other, _etype == QXEType::Bird, false);
  } else if (tag == "Boost") {
    QXSoundManager::Play(&QXSoundManager::Booost);
    other.setEnabled(false);
    OnSpeedBoost.Invoke();
    Shake();
  } else if (tag == "GateLevelUp") {
    QXSoundManager::Play(&QXSoundManager::FinalPortal);
    obj.SetActive(false);
    // Growth that stays: with the default 0.3, a scale of 1 becomes 1.3 on each axis, or 2.3 in
    // the Obsticle form.
    const float grow = _evolveAmmount + (_etype == QXEType::Obsticle ? 1.0f : 0.0f);
    engine::DOScale(transform(), transform().localScale() + engine::Vector3{grow, grow, grow}, 0.2f)
        .SetEase(engine::Ease::InBounce)
        .SetTarget(transform());
    if (engine::Camera* camera = engine::Camera::main())
      engine::DOLocalMoveY(camera->transform(), kLevelUpCamHeight, 1);
  } else if (tag == "WallSolo") {
    other.setEnabled(false);
    // The wall's look goes; its first child is what it breaks into.
    for (int i = 1; i < obj.transform().childCount(); ++i)
      obj.transform().children()[static_cast<std::size_t>(i)]->gameObject().SetActive(false);
    if (_etype == QXEType::Rock) {
      QXSoundManager::Play(&QXSoundManager::WallHit);
      ShowChild(obj.transform(), 0, true);
    } else {
      InstantFail();
    }
  } else if (tag == "Enemy") {
    other.setEnabled(false);
    // The script is looked for up the hierarchy, so the collider may sit on a child of the enemy;
    // gates and rocks are found the same way.
    if (auto* enemy = obj.GetComponentInParent<QXEnemy>()) enemy->Death();
    QXSoundManager::Play(&QXSoundManager::Kill);
  } else if (tag == "Gate") {
    if (auto* gate = obj.GetComponentInParent<QXGates>()) Gate(*gate);
  } else if (tag == "Walk" || tag == "Blast") {
    Climb(false);
  } else if (tag == "Copy") {
    // A climber starts up the surface here; Walk or Blast later levels it again. Any other form
    // fails at once.
    if (_etype == QXEType::climber)
      Climb(true);
    else
      InstantFail();
  } else if (tag == "Rock") {
    other.setEnabled(false);
    if (_etype == QXEType::Rock) {
      QXSoundManager::Play(&QXSoundManager::Stone);
      if (auto* rock = obj.GetComponentInParent<QXRock>()) rock->EnableRb();
    } else {
      InstantFail();
    }
  } else if (tag == "Ramp") {
    Ramp(other);
  } else if (tag == "Bad") {
    BossContact(other);
  } else if (tag == "Finish") {
    Finish(other);
  }
}

// Water is met as a solid body, not as a trigger, so it is handled here. Aqua and Bird may touch
// it; any other form dies, unless the level has already ended.
void QXCollsion::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Water")) return;
  QXGameManager* manager = Manager();
  if (!manager || manager->ended()) return;
  if (_etype != QXEType::Aqua && _etype != QXEType::Bird) DeathRoutine(0);
}

// Begins the finale: slow motion, the tap meter, a kinematic body without steering, then the
// camera's move to the finish pose. The fight itself is announced when the camera's turn is done.
void QXCollsion::Finish(engine::Collider& finish) {
  QXGameManager* manager = Manager();
  if (!manager || manager->ended()) return;
  QXSoundManager::Play(&QXSoundManager::EOL);
  SetTimeScale(kSlowScale);
  StartTapRoutine = true;
  QXUiManager* ui = QXUiManager::Instance();
  if (ui) {
    ui->SetTapFast(true);
    ui->HideProgress();
  }
  SetKinematic(true);
  finish.setEnabled(false);
  if (c) c->Disable();
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !manager->FinalCamPos) return;
  engine::Transform& cam = camera->transform();
  engine::DOLocalMove(cam, manager->FinalCamPos->localPosition(), 1).SetTarget(cam);
  // The turn takes half as long as the move, so the fight starts while the camera is still on its
  // way. The manager is fetched again in the callback because time has passed.
  engine::DOLocalRotate(cam, manager->FinalCamPos->localEulerAngles(), 0.5f)
      .SetTarget(cam)
      .OnComplete([self = handle<QXCollsion>()] {
        QXGameManager* m = QXGameManager::Instance();
        if (!self || !m) return;
        m->IsFightScene = true;
        engine::DOLocalRotate(self->transform(), {0, 0, 5}, 0.5f).SetTarget(self->transform());
        m->OnGFightStartEvent.Invoke();
      });
}

// Passes the meter's fill to the boss as the number of walls it takes: at 0.7, QXBoss falls when
// its count reaches 10. Without a manager, boss or screen the boss keeps the limit it has.
void QXCollsion::CheckTapPower() {
  QXGameManager* manager = Manager();
  QXUiManager* ui = QXUiManager::Instance();
  if (!manager || !manager->Boss || !ui) return;
  if (auto* boss = manager->Boss->GetComponent<QXBoss>()) {
    boss->countLimit = WallLimitFor(ui->TimerFill(), boss->countLimit);
    spdlog::info("[crestshift] tap meter at {:.2f}: the boss falls at wall {}", ui->TimerFill(),
                 boss->countLimit);
  }
}

void QXCollsion::BossContact(engine::Collider& grip) {
  QXGameManager* manager = Manager();
  // The flag lets the boss be picked up once, however many of its colliders are touched.
  if (carrying_ || !manager || manager->ended()) return;
  carrying_ = true;
  grip.setEnabled(false);
  QXSoundManager::Play(&QXSoundManager::Attack);
  SetTimeScale(1);
  OnEolEvent.Invoke();
  // The meter is stopped before its fill is read, so that no later tap can change the result.
  StartTapRoutine = false;
  CheckTapPower();
  if (QXUiManager* ui = QXUiManager::Instance()) ui->SetTapFast(false);
  auto* boss = grip.gameObject().GetComponentInParent<QXBoss>();
  if (!boss) return;
  boss->PlayHit();
  engine::Transform& b = boss->transform();
  // The boss becomes a child of the creature and is carried along from here into the finale walls.
  b.SetParent(&transform(), true);
  const engine::Vector3 s = transform().localScale();
  // A child's offset is multiplied by its parent's scale, so it is divided by it first: at scale
  // 1.6 the local x is 1.5, which still puts the boss 2.4 ahead. The floor of 0.01 prevents a
  // division by zero.
  b.setLocalPosition({carriedBoss.x / std::max(s.x, 0.01f), 0, 0});
}

}  // namespace Quakestride
