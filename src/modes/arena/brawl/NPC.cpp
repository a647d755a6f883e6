/*
 * Moves one prey while the match runs and makes it panic when the player's creature touches it.
 * Update moves it by type: ahead, sideways for Police, or a spin on the spot for Idle. A trigger
 * contact leads to Flip, which turns the prey or starts its panic animation and then starts
 * PanicTime to undo the change after a delay. isPanicked guards the marker and flipped guards the
 * turn, so a wall can turn a prey that is not scared.
 */
#include "src/modes/arena/brawl/NPC.h"

#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/shared/FastSwimAnim.h"

namespace Tidebrawl {

namespace {
float Dt() {
  return engine::Process::Current().clock().deltaTime();
}
}  // namespace

void NPC::Awake() {
  SMR.clear();
  for (auto* view : gameObject().GetComponentsInChildren<engine::MeshView>(true))
    SMR.push_back(view->handle<engine::MeshView>());
  // The prey's meshes start switched off; UpdateSMR(true) has to be called before it can be seen.
  UpdateSMR(false);
}

bool NPC::isPanicAnim() const {
  return anim && anim->GetBool(PANIC_ANIM_ID);
}

void NPC::Start() {
  if (auto* manager = Tidebrawl::GameManager::Instance())
    manager_ = manager->handle<Tidebrawl::GameManager>();
  // The upper end is exclusive, so this gives -1, 0 or 1; an Idle prey that draws 0 does not spin.
  randomDirection = engine::Process::Current().random().Range(-1, 2);
  currentSpeed = normalSpeed;
  panicSpeed = normalSpeed * BrawlTuning::kPanicFactor;
  if (type == VictimType::Brindle && !anim)
    if (auto* found = gameObject().GetComponentInChildren<engine::Animator>(true))
      anim = found->handle<engine::Animator>();
}

void NPC::UpdateSMR(bool state) {
  for (auto& view : SMR)
    if (view) view->enabled = state;
}

bool NPC::Running() const {
  const Tidebrawl::GameManager* manager = manager_.get();
  return manager && manager->isGameStarted && !manager->isGameOver;
}

void NPC::Update() {
  if (!Running()) return;
  engine::Transform& t = transform();
  const float step = currentSpeed * Dt();
  switch (type) {
    case VictimType::Police:
      direction = t.right() * step;
      break;
    case VictimType::Brindle:
      // Flip does not rotate a Brindle, so it flees by moving backwards along its own forward.
      direction = (isPanicked ? -t.forward() : t.forward()) * step;
      break;
    case VictimType::Idle: {
      // Rotate() about the local up, with the turn built once for a steady angle.
      const float angle = rotateSpeed * Dt() * static_cast<float>(randomDirection) * 360.0f;
      // At the default 0.25 turns per second, a frame of 0.02 s and direction 1 give 1.8 degrees.
      // The quaternion is rebuilt only when that angle differs in its bits.
      if (std::bit_cast<std::uint32_t>(angle) != std::bit_cast<std::uint32_t>(turnAngle_)) {
        turnAngle_ = angle;
        turn_ = engine::Quaternion::Euler({0, angle, 0});
      }
      t.setLocalRotation(t.localRotation() * turn_);
      return;
    }
    default:
      direction = t.forward() * step;
      break;
  }
  t.setPosition(t.position() + direction);
}

void NPC::OnTriggerEnter(engine::Collider& other) {
  if (type == VictimType::Idle) return;
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag("Wall")) Flip();
  if ((obj.CompareTag("Player") || obj.CompareTag("PlayerShark")) && !isPanicked) {
    isPanicked = true;
    ShowPanicMarker();
    Flip();
  }
}

void NPC::ShowPanicMarker() {
  if (!PanicUI) return;
  PanicUI->SetActive(true);
  engine::Transform& marker = PanicUI->transform();
  const engine::Vector3 p = marker.position();
  // Dropped to height 0 first, so each pop rises the same way to 2.
  marker.setPosition({p.x, 0, p.z});
  engine::DOMoveY(marker, 2.0f, 0.2f).SetEase(engine::Ease::OutElastic);
}

void NPC::Flip() {
  // Until PanicTime clears flipped, further contacts neither turn the prey again nor start a
  // second timer. A prey scared just after a wall turn therefore shows its marker but keeps its
  // heading.
  if (flipped) return;
  const bool swimmer = type == VictimType::Surfer || type == VictimType::Swimmer_Male ||
                       type == VictimType::Swimmer_Female;
  if (type == VictimType::Brindle) {
    if (anim) anim->SetBool(PANIC_ANIM_ID, true);
  } else {
    transform().Rotate({0, 180, 0});
    if (type == VictimType::Surfer && PanicTrail) {
      PanicTrail->SetActive(true);
      currentSpeed = panicSpeed;
    }
    if (swimmer && fastSwimAnim) {
      fastSwimAnim->startPanic = true;
      currentSpeed = panicSpeed;
    }
  }
  StartCoroutine(PanicTime());
  flipped = true;
}

engine::Routine NPC::PanicTime() {
  co_await engine::WaitForSeconds(BrawlTuning::kPanicDelay);
  // Only a prey with a marker calms down: one without stays panicked and is not scared again
  // (walls still turn it).
  if (PanicUI) {
    PanicUI->SetActive(false);
    isPanicked = false;
    if (type == VictimType::Brindle && anim) anim->SetBool(PANIC_ANIM_ID, false);
  }
  currentSpeed = normalSpeed;
  if (type == VictimType::Surfer && PanicTrail) PanicTrail->SetActive(false);
  if ((type == VictimType::Swimmer_Male || type == VictimType::Swimmer_Female) && fastSwimAnim)
    fastSwimAnim->startPanic = false;
  flipped = false;
}

}  // namespace Tidebrawl
