/*
 * Drives one creature of the arena, the player's or a bot's, as playerType says. Awake and Start
 * apply the tuning and collect the parts; Update then moves the creature along moveDirection,
 * which input sets for the player and WanderRoutine sets for a bot. Trigger contacts lead to prey,
 * fights, missiles and walls. Eaten prey passes through AddScore to growth, and the level gained
 * there decides later fights. Flags such as isKilled, isCollidingWall and isDashing connect the
 * frame code, the contacts and the timed routines.
 */
#include "src/modes/arena/brawl/PlayerController.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/Boat.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/CameraController.h"
#include "src/modes/arena/brawl/CreatureFactory.h"
#include "src/modes/arena/brawl/FXObjectPooler.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/PlayerCanvas.h"
#include "src/modes/arena/brawl/PointGenerator.h"
#include "src/modes/arena/brawl/VisualRotator.h"
#include "src/shell/sound/SoundManager.h"

namespace Tidebrawl {

using engine::Quaternion;
using engine::Vector3;

namespace {
float Dt() {
  return engine::Process::Current().clock().deltaTime();
}
double Now() {
  return engine::Process::Current().clock().time();
}
float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
// Tests the top of the hierarchy, so a touch on a child's collider still counts as a touch of the
// whole creature.
bool RootTagged(engine::Collider& c, const char* tag) {
  return c.transform().root()->gameObject().CompareTag(tag);
}
// The delay is run by the tween system, and the handle turns the call into nothing if the object
// is already gone by then.
void DestroyLater(engine::Handle<engine::GameObject> obj, float seconds) {
  engine::DOTween::DelayedCall(
      seconds,
      [obj] {
        if (obj) engine::GameObject::Destroy(*obj);
      },
      false);
}
void HideLater(engine::Handle<engine::GameObject> obj, float seconds) {
  engine::DOTween::DelayedCall(
      seconds,
      [obj] {
        if (obj) obj->SetActive(false);
      },
      false);
}
void PlaySfx(SoundManager::Clip SoundManager::*clip) {
  SoundManager::PlayShared(clip);
}
void PlayRandom(SoundManager::ClipList SoundManager::*list) {
  SoundManager* sound = SoundManager::SharedManager();
  // Without a sound manager, or with an empty list, nothing plays; an empty list would also leave
  // no valid index to draw.
  if (!sound || (sound->*list).empty()) return;
  const auto& clips = sound->*list;
  sound->PlaySFX(clips[static_cast<std::size_t>(
      engine::Process::Current().random().Range(0, static_cast<int>(clips.size())))]);
}
}  // namespace

// --- Creation ---

void PlayerController::Awake() {
  AssignValues();
}

// playerType must be set before Awake runs, because it selects the tuning and the effects here.
// The first child is taken as the visual, and its x scale stands for the whole scale, which
// RefreshScale later applies evenly to all axes.
void PlayerController::AssignValues() {
  engine::Transform& t = transform();
  if (t.childCount() > 0) {
    visuals = t.GetChild(0)->gameObject().handle<engine::GameObject>();
    visuals->transform().setLocalPosition({0, 0.5f, 0});
    scale = visuals->transform().localScale().x;
  }
  if (playerType == PlayerType::Bot) {
    maxDragDistance = 75;
    speed = 0.34f;
    radius = 1;
    sensitivity = 300;
    turnTreshold = 15;
    movementSmoothing = 0.5f;
    rotationSmoothing = 0.25f;
    // A multiplier of 0 makes TryDash refuse, so bots do not dash.
    dashSpeedMultiplier = 0;
  } else {
    maxDragDistance = 150;
    speed = 0.7f;
    radius = 2;
    sensitivity = 1000;
    turnTreshold = 20;
    movementSmoothing = 0.2f;
    rotationSmoothing = 0.3f;
    dashSpeedMultiplier = 3;
  }
  // The effects are built once, even if the values are assigned again; without a visual there is
  // nothing to attach them to.
  if (builtFx_ || !visuals) return;
  builtFx_ = true;
  engine::Transform* parent = &visuals->transform();
  NPCKillFx = CreatureFactory::MakeEffect("NPCKillFx", parent, CreatureFactory::kKillFxColor);
  if (playerType == PlayerType::Human) {
    DashParticleFx =
        CreatureFactory::MakeEffect("DashParticleFx", parent, CreatureFactory::kDashFxColor);
    LevelUpFx = CreatureFactory::MakeEffect("LevelUpFx", parent, CreatureFactory::kLevelUpFxColor);
    visualRotator = visuals->GetComponent<VisualRotator>()
                        ? visuals->GetComponent<VisualRotator>()->handle<VisualRotator>()
                        : visuals->AddComponent<VisualRotator>().handle<VisualRotator>();
  }
}

void PlayerController::Start() {
  // The base for every dash: a boost multiplies this value and restores it afterwards, so a speed
  // changed later is lost when a dash ends.
  originalSpeed = speed;
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>())
    playerRigidbody = body->handle<engine::Rigidbody>();
  colliders.clear();
  // Includes colliders on inactive children, so DisableCollider reaches the whole creature.
  for (auto* c : gameObject().GetComponentsInChildren<engine::Collider>(true))
    colliders.push_back(c->handle<engine::Collider>());
  if (auto* canvas = gameObject().GetComponentInChildren<PlayerCanvas>(true))
    playerCanvas = canvas->handle<PlayerCanvas>();
  engine::Animator* anim = playerType == PlayerType::Human
                               ? gameObject().GetComponent<engine::Animator>()
                               : gameObject().GetComponentInChildren<engine::Animator>(true);
  if (anim) sharkAnim = anim->handle<engine::Animator>();
  if (playerType == PlayerType::Human) {
    if (auto* cam = Tidebrawl::CameraController::Instance())
      cam->target = gameObject().handle<engine::GameObject>();
    // The player's level comes from the selected creature. Fight compares it with the bots'
    // levels, and the label needs playerCanvas, found above, to show it.
    level = ArenaContext::Current().roster().GetRunningProductLevel();
    SetLevelText();
    BuildFlipSequence();
  } else {
    if (playerCanvas) playerCanvas->isBotCanvas = true;
    StartCoroutine(WanderRoutine());
  }
}

// The sequence is built once from the starting pose: 3 units back along z in 0.5 s, then a half
// turn of the visual in 0.5 s. It is created paused, and auto-kill is off so it remains usable
// after it completes. Its total of 1 s matches the wait in flipSequence.
void PlayerController::BuildFlipSequence() {
  startPosition_ = transform().position();
  if (!visuals) return;
  startFacing_ = visuals->transform().eulerAngles();
  flipseq =
      engine::DOTween::Sequence()
          .Append(engine::DOMove(transform(), startPosition_ - Vector3(0, 0, 3), 0.5f))
          .Append(engine::DORotate(visuals->transform(), startFacing_ + Vector3(0, 180, 0), 0.5f))
          .SetAutoKill(false)
          .Pause();
}

// --- Each frame ---

bool PlayerController::MatchOver() const {
  const Tidebrawl::GameManager* manager = manager_.get();
  // The manager is looked up again while the handle is empty. With none at all the match counts as
  // over, so the creature neither moves nor reacts to contacts.
  if (!manager) {
    manager_ = Tidebrawl::GameManager::Instance()
                   ? Tidebrawl::GameManager::Instance()->handle<Tidebrawl::GameManager>()
                   : engine::Handle<Tidebrawl::GameManager>();
    manager = manager_.get();
  }
  return !manager || manager->isGameOver;
}

void PlayerController::Update() {
  // The frame reads fields all over this large object: ask for the lines past the ones the frame
  // pass prefetched, all at once.
  engine::Prefetch(reinterpret_cast<const char*>(this) + 256, sizeof(PlayerController) - 256);
  // A bot turns its visual after it moved: have the visual's object and pose on their way.
  engine::Prefetch(visuals.raw(), 1);
  engine::PrefetchObject(visualPose_);
  if (MatchOver()) return;
  if (isHuman() && isCollidingWall) WallTurnStep();
  if (isKilled) {
    const Vector3 e = transform().eulerAngles();
    // Rolls the killed creature onto its back little by little: with a frame of 0.02 s the factor
    // is 0.1, a tenth of the remaining turn. Returning here also stops all swimming.
    transform().setRotation(
        Quaternion::Slerp(transform().rotation(), Quaternion::Euler(e.x, e.y, 180), 5 * Dt()));
    return;
  }
  Vector3 p = transform().position();
  const float h = BrawlTuning::kArenaHalfSize;
  // Inside the walls the clamp leaves the position as it is, and under plain containers (the
  // arena's, the bots' holder) setting a transform to the finite position it reads changes
  // nothing: only a creature pushed past a wall is set back here.
  const bool inside = p.x >= -h && p.x <= h && p.z >= -h && p.z <= h && std::isfinite(p.y);
  if (!inside || !transform().underPlainContainers()) {
    p.x = std::clamp(p.x, -h, h);
    p.z = std::clamp(p.z, -h, h);
    transform().setPosition(p);
    // Read back because storing a world position through a parent may round it, and a bot moves on
    // from this value.
    p = transform().position();
  }
  if (isHuman())
    PlayerMovement();
  else
    BotMovement(p);
  // The cooldown limits only the attack animation and its effect. Prey touched in the meantime is
  // still eaten and scored.
  if (!canAttackFish) {
    lastFishAttacked += Dt();
    if (lastFishAttacked >= BrawlTuning::kAttackCooldown) {
      lastFishAttacked = 0;
      canAttackFish = true;
    }
  }
}

void PlayerController::LateUpdate() {
  if (!cameraInterPolation) return;
  // Moves the camera offset by -1.4 per second on x and z while the push lasts. The clamp keeps
  // one long frame from shifting it by more than 1.4.
  if (auto* cam = Tidebrawl::CameraController::Instance())
    cam->offset += Vector3(-1.4f, 0, -1.4f) * std::clamp(Dt(), 0.0f, 1.0f);
}

void PlayerController::PlayerMovement() {
  // During a wall turn or the scripted turn, the visual is driven elsewhere, so input is not read
  // and the creature stays where it is.
  if (isflipping || isCollidingWall) return;
  auto& input = engine::Process::Current().Get<engine::Input>();
  mouseCurrentPosition = input.mousePosition();
  ReadTaps(Now(), input.GetMouseButtonDown(0));
  ReadSwipe();
  // Steering needs a held press, but the movement below does not: after release the creature keeps
  // swimming in its last direction.
  if (input.GetMouseButton(0)) Steer();
  deviation = moveDirection * speed * BrawlTuning::kPlayerSpeedFactor * Dt();
  transform().setPosition(transform().position() + deviation);
}

// The first press arms singleTap and a second one before tapDelay runs out tries a dash. The
// second press uses up the pair even if the dash is refused, so a third press starts a new pair.
// Each press also resets the point that steering is measured from.
void PlayerController::ReadTaps(double now, bool pressed) {
  if (pressed) {
    mouseStartPosition = mouseCurrentPosition;
    if (singleTap) {
      singleTap = false;
      TryDash();
    } else {
      singleTap = true;
      timeForDoubleTap = now;
    }
  } else if (singleTap && now - timeForDoubleTap > tapDelay) {
    singleTap = false;
  }
}

void PlayerController::ReadSwipe() {
  auto& input = engine::Process::Current().Get<engine::Input>();
  for (int i = 0; i < input.touchCount(); ++i) {
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
      // fingerUp keeps the point where the touch began, and fingerDown is overwritten with the end
      // point on release.
      fingerUp = fingerDown = touch.position;
      swipeBegun_ = true;
    } else if (touch.phase == engine::TouchPhase::Ended) {
      // Only a touch that began in the match is a swipe: the release of the tap that started
      // the round (on Play) is not.
      if (!swipeBegun_) continue;
      swipeBegun_ = false;
      fingerDown = touch.position;
      // swiped is set only when a dash really started, and it is cleared by CooldownRoutine, so a
      // refused swipe can be tried again at once.
      if ((fingerDown - fingerUp).magnitude() > BrawlTuning::kSwipeThreshold && !swiped) {
        if (TryDash()) swiped = true;
      }
    }
  }
}

void PlayerController::Steer() {
  const Vector3 d = mouseCurrentPosition - mouseStartPosition;
  if (d.magnitude() > turnTreshold) {
    // Keeps the drag origin on a leash so that a long drag can still be reversed quickly. With
    // sensitivity 1000, heading (1, 0, 0) and the pointer at x = 1500, the origin moves to x =
    // 500. Screen x and y stand for world x and z.
    if (d.magnitude() > sensitivity)
      mouseStartPosition =
          mouseCurrentPosition - Vector3(moveDirection.x, moveDirection.z, 0) * sensitivity;
    const Vector3 v = (mouseCurrentPosition - mouseStartPosition).normalized();
    currentDirection = v;
    // Blends towards the drag instead of jumping: with smoothing 0.2, a reversal from 1 to -1
    // passes through 0.6 and then 0.28. The direction is not normalised again, so the creature
    // slows down during a sharp turn.
    moveDirection.x = Lerp(moveDirection.x, v.x, movementSmoothing);
    moveDirection.z = Lerp(moveDirection.z, v.y, movementSmoothing);
    moveDirection.y = 0;
  }
  // A direction of almost zero length has no facing, so the visual keeps the one it has.
  if (!visuals || moveDirection.sqrMagnitude() < 1e-8f) return;
  targetRotation = Quaternion::LookRotation(moveDirection);
  engine::Transform& vt = visuals->transform();
  const Quaternion goal = targetRotation * Quaternion::AngleAxis(360 * Dt(), Vector3::up());
  vt.setRotation(Quaternion::Slerp(vt.rotation(), goal, rotationSmoothing));
}

void PlayerController::BotMovement(const Vector3& from) {
  const float s = movementSmoothing;
  // The wander direction's x and y drive world x and z.
  currentDirection = {Lerp(0, moveDirection.x, s), 0, Lerp(0, moveDirection.y, s)};
  // With the bot tuning, a direction of length 1 lying in x and y gives 0.5 * 0.34 * 75 = 12.75
  // units per second. Any z part of the wander direction is dropped.
  deviation = currentDirection * speed * maxDragDistance * Dt();
  transform().setPosition(from + deviation);
  if (visuals && currentDirection.sqrMagnitude() > 1e-8f) TurnVisuals(FacingFor(currentDirection));
}

void PlayerController::TurnVisuals(const Quaternion& goal) {
  engine::Transform& vt = visuals->transform();
  // Remembered so that the next Update can prefetch the visual's transform before it is needed.
  visualPose_ = &vt;
  const Quaternion from = vt.rotation();
  const engine::Transform* parent = vt.parent();
  const Quaternion parentTurn = parent ? parent->rotation() : Quaternion{};
  // A bot swimming straight settles on its facing: once a turn left the visual's rotation where
  // it started, and nothing turned it or its parent since, the same turn would write the same
  // rotation again, to the bit.
  if (turn_.known && Quaternion::SameBits(from, turn_.from) &&
      Quaternion::SameBits(goal, turn_.goal) && Quaternion::SameBits(parentTurn, turn_.parent) &&
      Quaternion::SameBits(vt.localRotation(), turn_.local) &&
      std::bit_cast<std::uint32_t>(rotationSmoothing) == turn_.smoothing)
    return;
  vt.setRotation(Quaternion::Slerp(from, goal, rotationSmoothing));
  // from is the rotation before the turn. The next frame can match it only if this turn changed
  // nothing, which is what makes skipping correct. The local rotation is read after the turn, so a
  // later write from elsewhere is noticed.
  turn_ = {true,
           from,
           goal,
           parentTurn,
           vt.localRotation(),
           std::bit_cast<std::uint32_t>(rotationSmoothing)};
}

Quaternion PlayerController::FacingFor(const Vector3& direction) {
  // A bot keeps its direction for many frames: the same bits give the same rotation.
  const bool same = std::memcmp(&direction, &facingDirection_, sizeof(Vector3)) == 0;
  // The flag covers the first call, when the stored direction has no rotation computed for it yet.
  // A bitwise mismatch such as 0 against -0 only costs a rebuild.
  if (!facingKnown_ || !same) {
    facingKnown_ = true;
    facingDirection_ = direction;
    facing_ = Quaternion::LookRotation(direction);
  }
  return facing_;
}

// Turns the visual a tenth of the remaining way per frame towards flipdirection until fliptimer
// reaches Initialfliptimer, then gives control back to the player. Without a visual there is
// nothing to turn, so the wall state is dropped at once and the creature does not get stuck.
void PlayerController::WallTurnStep() {
  if (!visuals) {
    isCollidingWall = false;
    return;
  }
  engine::Transform& vt = visuals->transform();
  if (fliptimer < Initialfliptimer) {
    vt.setRotation(
        Quaternion::Slerp(vt.rotation(), Quaternion::LookRotation(flipdirection, vt.up()), 0.1f));
    fliptimer += Dt();
    return;
  }
  isflipping = false;
  isCollidingWall = false;
  // Continues where the visual really points, which may fall short of flipdirection, so the
  // creature does not swim sideways. Height is removed to keep it level.
  moveDirection = vt.forward();
  moveDirection.y = 0;
}

// --- Dash ---

bool PlayerController::TryDash() {
  // One dash at a time and one cooldown for both gestures: a second dash would multiply the
  // raised speed, and the first one's end would cut the second short.
  if (isDashing || dashCooldown || dashSpeedMultiplier <= 0) return false;
  boostId_ = StartCoroutine(BoostRoutine());
  return true;
}

engine::Routine PlayerController::BoostRoutine() {
  if (auto* cam = Tidebrawl::CameraController::Instance()) cam->PlayDashFx();
  if (DashParticleFx) DashParticleFx->SetActive(true);
  isDashing = true;
  ++dashCount;
  PlaySfx(&SoundManager::SpeedUpSound);
  // Computed from originalSpeed, not from the current speed: for the player 0.7 * 3 = 2.1.
  speed = originalSpeed * dashSpeedMultiplier;
  Vibrate(30);
  // The cooldown runs alongside the boost, so its time counts from the start of the dash, not from
  // its end.
  StartCoroutine(CooldownRoutine());
  co_await engine::WaitForSeconds(BrawlTuning::kBoostDuration);
  speed = originalSpeed;
  if (DashParticleFx) DashParticleFx->SetActive(false);
  isDashing = false;
}

engine::Routine PlayerController::CooldownRoutine() {
  dashCooldown = true;
  co_await engine::WaitForSeconds(BrawlTuning::kBoostCooldown);
  dashCooldown = false;
  swiped = false;
}

// --- Bots ---

engine::Routine PlayerController::WanderRoutine() {
  auto& random = engine::Process::Current().random();
  while (true) {
    // Towards a point (x, y, 0) of the wander-point source: the bot swims along the unit vector's
    // x and y (see BotMovement), so it slows down the farther it is from z = 0.
    if (auto* points = PointGenerator::Instance()) {
      const Vector3 d = points->GetRandomPoint() - transform().position();
      // A bot already standing on the drawn point has no direction to take and keeps its old one.
      if (d.sqrMagnitude() > 1e-12f) moveDirection = d.normalized();
    }
    // The upper end is exclusive, so a bot keeps its course for 5 to 9 whole seconds unless a
    // contact reverses it.
    co_await engine::WaitForSeconds(static_cast<float>(random.Range(5, 10)));
  }
}

void PlayerController::ChangeDirection() {
  moveDirection = -moveDirection;
  // Callers check isFlipped first. Without this pause, a second contact at the same wall or
  // creature would reverse the bot straight back into it.
  isFlipped = true;
  StartCoroutine(FlipDelayRoutine());
}

engine::Routine PlayerController::FlipDelayRoutine() {
  co_await engine::WaitForSeconds(BrawlTuning::kFlipDelay);
  isFlipped = false;
}

void PlayerController::StopMovement() {
  isKilled = true;
  moveDirection = Vector3::zero();
}

// --- Contacts ---

void PlayerController::OnTriggerEnter(engine::Collider& other) {
  // isKilled is asked again between the kinds of contact because Fight and KilledByMissile can set
  // it; a creature that has just died must not go on to turn at a wall.
  if (MatchOver() || isKilled) return;
  if (other.gameObject().CompareTag("NPC")) EatPrey(other);
  if (isKilled) return;
  // Only the bot's side opens a fight, so one meeting is settled once even though both creatures
  // receive the contact.
  if (RootTagged(other, "PlayerShark") && !isHuman())
    if (auto* player = other.transform().root()->gameObject().GetComponent<PlayerController>())
      Fight(*player);
  if (isKilled) return;
  if (RootTagged(other, "Missile") && isHuman()) KilledByMissile(other);
  if (isKilled) return;
  if (other.gameObject().CompareTag("Wall")) OnWall();
}

void PlayerController::EatPrey(engine::Collider& prey) {
  engine::GameObject& preyObject = prey.gameObject();
  // Switched off at once because the prey remains for another 0.15 s, during which it could
  // otherwise be eaten again.
  if (auto* first = preyObject.GetComponentInChildren<engine::Collider>(true))
    first->setEnabled(false);
  Vibrate(30);
  if (canAttackFish) {
    if (sharkAnim) sharkAnim->SetTrigger(ATTACK_ANIM_ID);
    KillFXAction(*this);
    canAttackFish = false;
  }
  DestroyLater(preyObject.handle<engine::GameObject>(), 0.15f);
  if (engine::Transform* parent = preyObject.transform().parent();
      parent && parent->childCount() == 0)
    DestroyLater(parent->gameObject().handle<engine::GameObject>(), 0.2f);
  if (!isHuman()) {
    AddScore(2);
    return;
  }
  PlayRandom(&SoundManager::AttackSFX);
  AddScore(1);
  ArenaContext::Current().gamePanel().PlayScoreIndicatorTween();
  ++humanKillCount;
}

// Runs on the bot, with p as the player. The lower level dies: a bot of level 3 loses to a player
// of level 4, and a bot of level 5 kills that player and ends the match. At equal levels nobody
// dies and the bot turns away.
void PlayerController::Fight(PlayerController& p) {
  if (p.isKilled) return;
  if (level < p.level) {
    // Set before anything else, so further contacts of this bot are ignored while its death plays.
    isKilled = true;
    KillFXAction(p);
    DisableCollider();
    if (sharkAnim) sharkAnim->SetBool(DIED_ANIM_ID, true);
    if (p.sharkAnim) p.sharkAnim->SetTrigger(ATTACK_ANIM_ID);
    ArenaContext::Current().gamePanel().UpdateKilledScore();
    if (auto* manager = Tidebrawl::GameManager::Instance()) manager->botKills++;
    PlayRandom(&SoundManager::SharkBiteSFX);
    Vibrate(50);
    StopMovement();
    AfterKillFx();
    DeathMagicCircleFX();
    engine::DOMoveY(transform(), transform().position().y + 12, 2.5f);
    StartCoroutine(DisableBot(gameObject().handle<engine::GameObject>()));
    // A dying bot that carries the crown gives it up, so the crown does not stay with a body about
    // to be disabled.
    if (auto* pooler = FXObjectPooler::Instance(); pooler && pooler->crownCarrier() == this)
      pooler->SetCrownPosition(nullptr);
  } else if (level > p.level) {
    spdlog::info("[brawl] the player's creature (level {}) was killed by {} (level {}) at {:.1f} s",
                 p.level, PlayerName, level, Now());
    p.DisableCollider();
    p.isKilled = true;
    p.AfterKillFx();
    if (p.sharkAnim) p.sharkAnim->SetTrigger(ATTACK_ANIM_ID);
    KillFXAction(*this);
    if (p.visualRotator) p.visualRotator->PlayDiedAnim();
    PlaySfx(&SoundManager::DeathSFX);
    // The end is reported only while the match is still running.
    if (auto* manager = Tidebrawl::GameManager::Instance(); manager && !manager->isGameOver)
      manager->GameOver(ResultType::KilledInAction);
  } else if (!isFlipped) {
    ChangeDirection();
  }
}

void PlayerController::KilledByMissile(engine::Collider& missile) {
  spdlog::info("[brawl] the player's creature was hit by a missile at {:.1f} s", Now());
  isKilled = true;
  AfterKillFx();
  if (visualRotator) visualRotator->PlayDiedAnim();
  moveDirection = Vector3::zero();
  missile.gameObject().SetActive(false);
  if (auto* manager = Tidebrawl::GameManager::Instance())
    manager->GameOver(ResultType::KilledInAction);
}

void PlayerController::OnWall() {
  if (!isHuman()) {
    if (!isFlipped) ChangeDirection();
    return;
  }
  // A contact during a turn is ignored; it would restart the timer and reverse the target
  // direction again.
  if (isflipping || isCollidingWall || !visuals) return;
  spdlog::info("we hitting walls");
  fliptimer = 0;
  // The turn aims opposite to where the visual faces now, and WallTurnStep carries it out over the
  // next frames.
  flipdirection = -visuals->transform().forward();
  flipdirection.y = 0;
  isCollidingWall = true;
}

void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
  if (MatchOver() || isKilled || !collision.gameObject) return;
  engine::GameObject* other = collision.gameObject;
  // The tag may sit on the collision's object or on the object of its transform, so both are tried
  // before the contact is dropped.
  if (!other->CompareTag("Boat")) other = &collision.transform->gameObject();
  if (!other->CompareTag("Boat")) return;
  if (auto* boat = other->GetComponentInParent<Boat>()) RamBoat(*boat);
}

void PlayerController::RamBoat(Boat& boat) {
  engine::Transform& bt = boat.transform();
  const Quaternion q = bt.rotation();
  const bool small = boat.boatType == Boat::BoatType::smallBoat;
  const Vector3 smallPunch{q.x, q.y, q.z + 20}, policePunch{q.x, q.y + 1.5f, q.z};
  KnockBack();
  if (!isHuman()) {
    boat.boatHealth -= 1;
    engine::DOPunchRotation(bt, {q.x, q.y, q.z + 10}, 1, 5, 1);
    boat.Splash();
    return;
  }
  if (isDashing) {
    // Ramming adds to score directly and bypasses AddScore, so it does not count as prey and does
    // not trigger growth.
    score += 2;
    if (small) {
      boat.boatHealth = 1;
      engine::DOPunchRotation(bt, smallPunch, 1, 5, 1);
    } else {
      if (boat.boatHealth == 1) boat.boatHealth = 0;
      boat.boatHealth -= 2;
      engine::DOPunchRotation(bt, policePunch, 0.5f, 1, 1);
    }
    KillFXAction(*this);
  } else {
    score += 1;
    boat.boatHealth -= 1;
    engine::DOPunchRotation(bt, {q.x, q.y, q.z + 12}, 1, 5, 1);
    KillFXAction(*this);
    if (small)
      engine::DOPunchRotation(bt, smallPunch, 1, 5, 1);
    else
      engine::DOPunchRotation(bt, policePunch, 0.5f, 1, 1);
  }
  boat.Splash();
  Vibrate(30);
}

void PlayerController::KnockBack() {
  // The push goes along world minus z, whatever the creature's heading.
  engine::DOMove(transform(), transform().position() - Vector3(0, 0, BrawlTuning::kKnockBack),
                 BrawlTuning::kKnockBackSeconds);
}

// --- Score and growth ---

void PlayerController::AddScore(int amount) {
  ++scoreForFishVersion;
  // Each prey raises the counter, but amount is added only at every kScoreEvery-th one. Growth
  // uses the same counter with its own interval, and a bot stops growing once the counter passes
  // kBotGrowLimit.
  if (scoreForFishVersion % BrawlTuning::kScoreEvery == 0) score += amount;
  const bool grows = isHuman() ? scoreForFishVersion % BrawlTuning::kPlayerGrowEvery == 0
                               : scoreForFishVersion % BrawlTuning::kBotGrowEvery == 0 &&
                                     scoreForFishVersion <= BrawlTuning::kBotGrowLimit;
  if (grows) CheckSize();
}

void PlayerController::CheckSize() {
  // sizeUp blocks a second growth while one is being applied, and RefreshScale clears it at its
  // end. Above the score limit the creature no longer grows or gains levels.
  if (sizeUp || score > BrawlTuning::kNoGrowthAboveScore) return;
  sizeUp = true;
  RefreshScale();
  if (!isHuman()) return;
  Vibrate(150);
  if (LevelUpFx) StartCoroutine(ShowFor(LevelUpFx, 1.0f));
  ArenaContext::Current().gamePanel().PlayLevelUpTween();
}

void PlayerController::RefreshScale() {
  // The first growth jumps to a fixed scale, whatever smaller size the creature had; later ones
  // add a fixed step.
  scale = scale < BrawlTuning::kFirstGrowthScale ? BrawlTuning::kFirstGrowthScale
                                                 : scale + BrawlTuning::kGrowthStep;
  if (isHuman()) {
    PlaySfx(&SoundManager::LevelUpSFX);
    StartCoroutine(CameraPushRoutine());
  }
  // This is the level that Fight compares, so growing changes who wins the next contact. The label
  // is written after it to show the new value.
  ++level;
  SetLevelText();
  radius += 1;
  if (visuals) {
    engine::Transform& vt = visuals->transform();
    engine::DOScale(vt, Vector3(scale, scale, scale), 0.5f);
    const Vector3 lp = vt.localPosition();
    // Each growth lowers the visual a little as it gets larger: from 0.5 to 0.45, then 0.40. The
    // sideways offsets are set to zero.
    vt.setLocalPosition({0, lp.y - 0.05f, 0});
  }
  sizeUp = false;
}

void PlayerController::DisableCollider() {
  for (auto& c : colliders)
    if (c) c->setEnabled(false);
  if (playerRigidbody) playerRigidbody->Sleep();
}

void PlayerController::SetLevelText() {
  if (playerCanvas) playerCanvas->UpdatePlayerUI(PlayerCanvas::LevelText(level));
}

// --- Respawn, the scripted turn and the small routines ---

void PlayerController::Respawn() {
  KillFXAction(*this);
  if (visualRotator) visualRotator->RespawnAnim();
  isKilled = false;
  // A killed creature has no direction left, so it starts again along world forward; the label is
  // shown again because DisableBot hides it.
  moveDirection = Vector3::forward();
  if (playerCanvas) playerCanvas->gameObject().SetActive(true);
}

engine::Routine PlayerController::flipSequence() {
  // Blocks PlayerMovement while the tween moves the creature, since both would write its position.
  isflipping = true;
  flipseq.Play();
  co_await engine::WaitForSeconds(1.0f);
  isflipping = false;
  if (visuals) {
    // The heading is taken from the turned visual, so swimming resumes the way the creature now
    // faces.
    moveDirection = visuals->transform().forward();
    moveDirection.y = 0;
  }
  flipseq.Complete();
}

engine::Routine PlayerController::DisableAfter(engine::Handle<engine::GameObject> obj,
                                               float delay) {
  if (!obj) co_return;
  co_await engine::WaitForSeconds(delay);
  // Checked again because the object may have been destroyed during the wait.
  if (obj) obj->SetActive(false);
}

engine::Routine PlayerController::BoostCameraRoutine() {
  auto* cam = Tidebrawl::CameraController::Instance();
  auto* camera = cam ? cam->gameObject().GetComponent<engine::Camera>() : nullptr;
  if (!camera) co_return;
  const auto handle = camera->handle<engine::Camera>();
  const float found = camera->fieldOfView;
  // Widens the view briefly and steps back to the value found: 60 would go 63, 62, 61 and then 60,
  // with 0.03 s for each step. The camera's handle is tested after each wait, as the camera may be
  // gone.
  for (const float more : {3.0f, 2.0f, 1.0f}) {
    if (!handle) co_return;
    handle->fieldOfView = found + more;
    co_await engine::WaitForSeconds(0.03f);
  }
  if (handle) handle->fieldOfView = found;
}

void PlayerController::PlayCrownTween() {
  engine::GameObject* crown = CrownFx.get();
  if (!crown) return;
  crown->SetActive(true);
  // Ends a spin that is still running, so repeated calls do not stack. The new one adds 360
  // degrees every 4 s without end, a steady 90 degrees per second.
  engine::DOKill(crown->transform());
  engine::DORotate(crown->transform(), {0, 360, 0}, 4.0f, engine::RotateMode::LocalAxisAdd)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
  isCrownTweenPlaying = true;
}

void PlayerController::StopCrownTween() {
  engine::GameObject* crown = CrownFx.get();
  // Cleared before the null check, so the flag is right even when the crown object no longer
  // exists.
  isCrownTweenPlaying = false;
  if (!crown) return;
  engine::DOKill(crown->transform());
  crown->transform().setLocalRotation(Quaternion{});
  crown->SetActive(false);
}

// --- Effects ---

engine::Routine PlayerController::CameraPushRoutine() {
  // LateUpdate moves the camera offset only while this flag is set, so the wait decides how far
  // the camera travels.
  cameraInterPolation = true;
  co_await engine::WaitForSeconds(BrawlTuning::kCameraPushSeconds);
  cameraInterPolation = false;
}

engine::Routine PlayerController::ShowFor(engine::Handle<engine::GameObject> fx, float seconds) {
  if (!fx) co_return;
  fx->SetActive(true);
  co_await engine::WaitForSeconds(seconds);
  if (fx) fx->SetActive(false);
}

void PlayerController::KillFXAction(PlayerController& on) {
  // The effect belongs to the creature passed in, but the routine that hides it again is started
  // on this one.
  if (on.NPCKillFx) StartCoroutine(ShowFor(on.NPCKillFx, 1.0f));
}

void PlayerController::AfterKillFx() {
  auto* pooler = FXObjectPooler::Instance();
  engine::GameObject* fx = pooler ? pooler->GetPooledObject(0) : nullptr;
  if (!fx) return;
  const Vector3 p = transform().position();
  fx->transform().setPosition(p + Vector3(0, 2, 0));
  // The rise of 10 units takes 2.5 s, but the effect is hidden after 1 s, so only its first part
  // is seen.
  engine::DOMove(fx->transform(), p + Vector3(0, 12, 0), 2.5f);
  fx->SetActive(true);
  HideLater(fx->handle<engine::GameObject>(), 1.0f);
}

void PlayerController::DeathMagicCircleFX() {
  auto* pooler = FXObjectPooler::Instance();
  engine::GameObject* fx = pooler ? pooler->GetPooledObject(1) : nullptr;
  if (!fx) return;
  const Vector3 p = transform().position();
  fx->transform().setPosition({p.x, 12.3f, p.z});
  fx->SetActive(true);
  // The circle stays exactly as long as DisableBot leaves the body active, so both disappear
  // together.
  HideLater(fx->handle<engine::GameObject>(), BrawlTuning::kDisableBotDelay);
}

engine::Routine PlayerController::DisableBot(engine::Handle<engine::GameObject> bot) {
  // The label goes at once, while the body stays for the delay so that its death animation and
  // rise can be seen.
  if (playerCanvas) playerCanvas->gameObject().SetActive(false);
  co_await engine::WaitForSeconds(BrawlTuning::kDisableBotDelay);
  if (bot) bot->SetActive(false);
}

void PlayerController::Vibrate(int milliseconds) const {
  engine::Process::Current().platform().Vibrate(milliseconds);
}

}  // namespace Tidebrawl
