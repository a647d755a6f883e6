/*
 * Moves a sea victim every frame and changes its behaviour when it touches walls, sharks or the
 * beach. Update reads currentSpeed, which PanicTime raises and later restores, so the triggers
 * never move the victim forward themselves. The flags isPanicked, flipped, flee and isDead keep
 * overlapping triggers from repeating a reaction.
 */
#include "src/modes/arena/breach/survival/NPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/time/Clock.h"
#include "src/modes/arena/shared/FastSwimAnim.h"

namespace Reefgulp {

void NPC::Start() {
  randomDirection = engine::Process::Current().random().Value() > 0.5f ? 1 : -1;
  currentSpeed = normalSpeed;
  // Derived once here, so a change to normalSpeed after Start leaves the panic speed as it was.
  panicSpeed = normalSpeed * 2;
  // An animator assigned beforehand is kept; otherwise one is searched for in the children.
  if (!anim.get())
    if (auto* a = gameObject().GetComponentInChildren<engine::Animator>())
      anim = a->handle<engine::Animator>();
}

void NPC::Update() {
  if (isDead) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  auto& t = transform();
  switch (type) {
    case VictimType::Idle:
      // rotateSpeed is in turns per second: 0.25 gives 90 degrees a second, with the sign picked
      // in Start.
      t.Rotate({0, randomDirection * 360 * rotateSpeed * dt, 0});
      break;
    case VictimType::Police:
      t.setPosition(t.position() + t.right() * (currentSpeed * dt));
      break;
    default:
      t.setPosition(t.position() + t.forward() * (currentSpeed * dt));
  }
}

void NPC::OnTriggerEnter(engine::Collider& other) {
  if (isDead) return;
  engine::GameObject& obj = other.gameObject();
  const bool fleeing = type == VictimType::Swimmer_Fleeing;
  if (obj.CompareTag("Wall") && !fleeing) Flip();
  if ((obj.CompareTag("Player") || obj.CompareTag("Bot") || obj.CompareTag("BotShark")) &&
      !fleeing && type != VictimType::Police && !isPanicked) {
    // Set before the coroutine starts, so a second shark can't start another panic while this one
    // lasts.
    isPanicked = true;
    StartCoroutine(PanicTime());
    Flip();
  }
  if (obj.CompareTag("PlayerShark")) {
    // The tag stays NPCBall until DropBall changes it 1 s later, so bites within that second don't
    // kill the victim.
    if (gameObject().CompareTag("NPCBall")) {
      if (auto* b = ball.get()) b->SetActive(false);
      if (auto* a = anim.get()) a->SetBool("swim", true);
      StartCoroutine(DropBall());
    } else {
      // Makes Update and further triggers return at once if they still run before the object is
      // gone.
      isDead = true;
      engine::GameObject::Destroy(gameObject());
      return;
    }
  }
  if (obj.CompareTag("Beach") && fleeing && !flee) {
    flee = true;
    Flight();
  }
}

engine::Routine NPC::DropBall() {
  co_await engine::WaitForSeconds(1.0f);
  gameObject().setTag("NPC");
}

// The flag is cleared at the end of PanicTime, so a wall met during a panic doesn't turn the
// victim back towards the shark.
void NPC::Flip() {
  if (flipped) return;
  transform().Rotate({0, -180, 0});
  flipped = true;
}

void NPC::Flight() {
  if (auto* a = anim.get()) a->SetBool("Flee", true);
  // About 70% of the swimmers panic here. The caller has already set flee, so one that doesn't
  // won't get another draw at its next beach contact.
  if (engine::Process::Current().random().Value() <= kFleeChance && !isPanicked) {
    isPanicked = true;
    StartCoroutine(PanicTime());
  }
}

engine::Routine NPC::PanicTime() {
  ShowPanic(true);
  currentSpeed = panicSpeed;
  co_await engine::WaitForSeconds(kPanicSeconds);
  ShowPanic(false);
  currentSpeed = normalSpeed;
  // A fleeing swimmer ends its panic for good: speed 0 holds it in place, and isPanicked stays
  // true so that Flight can't start another.
  if (type == VictimType::Swimmer_Fleeing) {
    flee = false;
    isPanicked = true;
    currentSpeed = 0;
    transform().setEulerAngles({0, 180, 0});
    if (auto* a = anim.get()) a->SetBool("Help", true);
  }
  flipped = false;
}

void NPC::ShowPanic(bool show) {
  if (auto* icon = PanicUI.get()) icon->SetActive(show);
  if (auto* stroke = fastSwimAnim.get()) stroke->startPanic = show;
  if (type == VictimType::Idle)
    if (auto* a = anim.get()) a->SetBool("Help", show);
  // A fleeing swimmer is left out because PanicTime keeps its flag set.
  if (!show && type != VictimType::Swimmer_Fleeing) isPanicked = false;
}

}  // namespace Reefgulp
