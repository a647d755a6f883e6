/*
 * Turns game events into animator flags. Start looks up the animator among the children, and
 * without one the flag changes are skipped.
 */
#include "src/modes/arena/shared/BotShark.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"

namespace Tidebrawl {

void BotShark::Start() {
  if (auto* found = gameObject().GetComponentInChildren<engine::Animator>(true))
    botSharkAnim = found->handle<engine::Animator>();
}

void BotShark::OnTriggerEnter(engine::Collider& other) {
  // Eating runs as a coroutine, so the flag can be cleared after a wait.
  if (other.gameObject().CompareTag("Fish")) StartCoroutine(Eat());
}

engine::Routine BotShark::Eat() {
  if (botSharkAnim) botSharkAnim->SetBool("isEating", true);
  co_await engine::WaitForSeconds(kEatingSeconds);
  // Checked again, as the animator may have gone during the wait.
  if (botSharkAnim) botSharkAnim->SetBool("isEating", false);
}

void BotShark::Died() {
  if (botSharkAnim) botSharkAnim->SetBool("isDied", true);
}

}  // namespace Tidebrawl
